// Moves the play space so that the player stands at its centre. `RecenterRoom` sits on the play
// space's root and keeps it at the current profile's room offset; `RecenterRoomUI` is the
// recentre button, which takes the offset from where the headset is now.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"

namespace Vorta {

class RecenterRoom : public engine::Component {
 public:
  /// How far the play space is moved away from the player: it sits at minus this.
  static inline engine::Static<glm::vec3> recenterPosition{glm::vec3(0)};
  /// Local Euler angles of the play space; nothing changes them.
  static inline engine::Static<glm::vec3> recenterRotation{glm::vec3(0)};
  static inline engine::Static<engine::GameObject*> rigRoot;

  engine::Ref<engine::GameObject> stance;

  /// Takes the current profile's room offset.
  void ProfileChanged();

  void Start() override;
  void Update() override;

 private:
  engine::Routine FollowProfile();
};

class RecenterRoomUI : public engine::Component {
 public:
  /// Brings the headset's floor point to the play space's centre and stores that in the profile.
  /// Pressed again, it keeps the player at the centre: the offset grows by where the head now is
  /// within the already moved space.
  void OnRecenterRoom();
};

}  // namespace Vorta
