// Where the instructor stands in the tutorial's room. It makes the instructor from its template
// under the position lock, keeps it in place, and, while the tree tutorial has the cues aim at the
// instructor, catches the cues that reach it and hands them to the instructor.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "session/tutorial/avatar_controller.h"

namespace engine {
class BoxCollider;
}

namespace Zentri::TutorialSystem {

class AvatarAnchor : public engine::Component {
 public:
  static inline engine::Static<AvatarAnchor*> instance;

  engine::Template avatarTemplate;
  engine::Ref<engine::GameObject> avatarPositionLock;
  engine::Ref<engine::GameObject> avatarInstance;
  engine::Ref<AvatarController> avatarController;
  /// The instructor is the cues' target.
  bool isActive = false;
  bool enableIk = true;
  engine::Ref<engine::BoxCollider> cueCollider;

  /// While the instructor is the target: true, with the world position the cues aim at.
  static bool AimPoint(glm::vec3& hips);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Zentri::TutorialSystem
