// A button in the room that the player touches with a controller instead of pointing at: the
// controller's entering lights it up and swells it, and letting go of the trigger while inside
// presses it, which sends the running game state back to the main menu.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/vr/vr_controls.h"

namespace engine {
class MeshRenderer;
}

namespace Vorta {

/// Marks a hand controller's own object, so that what touches something can ask the runtime
/// about that controller's buttons.
class TrackedController : public engine::Component {
 public:
  platform::VrHand hand = platform::VrHand::Right;

  /// The index trigger came up between the last frame and this one.
  bool TriggerReleasedThisFrame() const;
};

class ButtonVr : public engine::Component {
 public:
  /// The tags of the controllers' colliders.
  static constexpr const char* kRightControllerTag = "GameControllerRight";
  static constexpr const char* kLeftControllerTag = "GameControllerLeft";

  engine::Ref<engine::MeshRenderer> _renderer;
  /// The colour of the touched and of the untouched button.
  glm::vec4 selectedColour{1, 0, 0, 1};
  glm::vec4 normalColour{1, 1, 1, 1};
  float _enteredScale = 1.2f;
  glm::vec3 _originalScale{1};

  /// Whether a controller of that hand is inside a room button: its trigger then presses the
  /// button, and not also what its laser points at.
  static bool Touched(platform::VrHand hand);

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Show(bool selected);

  /// The hands whose controllers are inside, a bit each.
  unsigned touching_ = 0;
};

}  // namespace Vorta
