// The player's friends beside the rooms: the invite system marks that friends can be reached,
// and while it stands the friends view asks the platform for the list every half minute and
// shows each friend's name and picture, or why the list is empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace platform {
struct OnlineUser;
}

namespace Zentri {

class MultiplayerInviteSystem : public engine::Component {
 public:
  static inline engine::Static<MultiplayerInviteSystem*> instance;
  void Start() override;
  void OnDestroy() override;
};

/// One friend's row.
class MultiplayerFriendDetails : public engine::Component {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> picture;
  /// Whose picture is shown, so that each is asked for once.
  std::uint64_t pictureOf = 0;
};

class MultiplayerFriendsView : public engine::Component {
 public:
  static constexpr float kRefresh = 30;
  /// The rows, made by the scene, shown from the first.
  std::vector<engine::Ref<MultiplayerFriendDetails>> children;
  engine::Ref<engine::Text> emptyText;
  float timer = 0;

  /// Asks the platform for the friends again.
  void RebuildList();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Show(const std::vector<platform::OnlineUser>& friends, const std::string& error);
  /// Tells answers to an older request apart from the newest.
  std::uint64_t asked_ = 0;
};

}  // namespace Zentri
