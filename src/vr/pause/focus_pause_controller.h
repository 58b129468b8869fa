// On the camera rig: turns the headset's notifications (taken off, lost, input focus, system
// overlay) and the application's focus and pause into pause conditions, hides the hands (and so
// the laser) while any of them is on and shows a canvas while the headset is off or lost. Going to
// the background also saves the account at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/vr/vr_event.h"

namespace engine {
class GameObject;
}

namespace Vorta {

class FocusPauseController : public engine::Component {
 public:
  /// "LeftHandAnchor" and "RightHandAnchor" below this object, found when it starts.
  engine::Ref<engine::GameObject> leftHand;
  engine::Ref<engine::GameObject> rightHand;
  /// Shown while the headset is off, and while it is lost; set in the scene.
  engine::Ref<engine::GameObject> canvasUnmounted;
  engine::Ref<engine::GameObject> canvasDetached;

  void OnHmdUnmounted();
  void OnHmdMounted();
  void OnHmdDetached();
  void OnHmdAttached();
  void OnInputFocusAcquired();
  void OnInputFocusLost();
  void OnSystemOverlayPresented();
  void OnSystemOverlayHide();
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool isPaused);

  void Start() override;

 private:
  /// The troubles still on, one bit each; the hands come back only once none is left.
  enum Trouble : unsigned {
    Unmounted = 1,
    Detached = 2,
    NoInputFocus = 4,
    Overlay = 8,
    Background = 16,
    Suspended = 32,
  };

  void OnVrEvent(platform::VrEvent event);
  void PauseStep(Trouble trouble);
  void ResumeStep(Trouble trouble);

  unsigned troubles = 0;
};

}  // namespace Vorta
