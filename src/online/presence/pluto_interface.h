// Tells an outside social application where the local player stands, by opening a deep link
// that carries a presence record: the player's spawn point during a match, and a place in a row
// back in the lobby. Only with the switch enablePluto on.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Zentri {

class PlutoInterface : public engine::Component {
 public:
  static constexpr const char* kLinkPrefix = "pluto://rich-presence-update/";

  static inline engine::Static<PlutoInterface*> instance;
  /// The product's application id on the PC store, sent in every record.
  static inline engine::Static<std::string> storeAppId;
  /// Opens a deep link; the desktop's opener, without a shell, when empty.
  static inline engine::Static<std::function<void(const std::string&)>> openLink;

  int playerIndex = 0;
  bool isOffset = false;

  void SetPosition(int index);
  void ResetPosition(int index);

  void Start() override;
  void Update() override;
};

/// The x of the lobby place of a player index; the row of seven repeats from the eighth on.
float LobbyPlaceX(int playerIndex);
/// The presence record as one line of JSON.
std::string PresenceRecord(const std::string& storeAppId, glm::vec3 position, float rotation);
/// The deep link that carries a record.
std::string PresenceLink(const std::string& record);

}  // namespace Zentri
