// The small signs of multiplayer around the menus and rooms: a picture that pulses while rooms
// are open, an animator told whether rooms are open, objects put away while this player is in
// a room, and a sound turned down for a live session.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace Zentri {

/// Pulses the alpha of its own image, a second each way, while the lobby lists rooms; with none
/// the image keeps the colour it had at the start.
class MultiplayerNotifier : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  glm::vec4 bgColor{1};
  bool rampUp = false;

  void Start() override;
  void Update() override;
};

/// Sets the animator parameter "LobbyAvailable" of its object while the lobby lists rooms.
class MultiplayerFlash : public engine::Component {
 public:
  static constexpr const char* kParameter = "LobbyAvailable";
  engine::Ref<engine::Animator> animator;

  void Update() override;
};

/// Each time it is enabled, puts its objects away while this player is in a room and brings
/// them back otherwise.
class MultiplayerUIDisable : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> disabledInMultiplayer;

  void OnEnable() override;
};

/// Once the room is known, halves the volume of the sound on its object for a live session,
/// then rests.
class MultiplayerCrudeVolume : public engine::Component {
 public:
  static constexpr float kLiveVolume = 0.5f;
  static constexpr double kSettleSeconds = 2;

  void Start() override;

 private:
  engine::Routine Settle();
};

}  // namespace Zentri
