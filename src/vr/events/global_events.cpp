/*
 * Passes messages to listeners, forwards the exit button and turns the gloves. Both the grip
 * slider and a profile change lead to SetGloveGrip, which reads the angle from the current profile
 * and ignores the slider's number.
 */
#include "vr/events/global_events.h"

#include "core/constants/constants.h"
#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "vr/calibration/glove_slider_view.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

void GlobalEvents::Awake() {
  Vorta::GloveSliderView::onGripChanged->Add(*this, [this](int) { SetGloveGrip(); });
  Vorta::ProfileCalibration::onProfileChanged->Add(*this, [this] { SetGloveGrip(); });
}

void GlobalEvents::DisplayMessage(const std::string& message, MessagePosition position) {
  const auto* constants = *Constants::instance;
  // The function may not be connected yet; that counts as not teaching.
  const bool teaching = *isTutorial && (*isTutorial)();
  if (constants && constants->DontDisplayMessages && !teaching) return;
  OnDisplayMessage.Invoke(message, position);
}

void GlobalEvents::HandleExitButton() {
  if (exitToMainMenu) exitToMainMenu();
}

void GlobalEvents::SetGloveGrip() {
  if (!glovesSought_) {
    glovesSought_ = true;
    if (auto* rig = *Vorta::KordoCameraRig::instance) {
      if (auto* left = Tools::Objects::FindChild(rig->gameObject, kLeftControllerName, true)) {
        _LeftGlove = engine::Ref<engine::Transform>(&left->transform);
      }
      if (auto* right = Tools::Objects::FindChild(rig->gameObject, kRightControllerName, true)) {
        _RightGlove = engine::Ref<engine::Transform>(&right->transform);
      }
    }
  }
  // Without a profile the default of 31 applies, giving the left glove -31 and the right glove 31
  // about z, as mirror images. The other two local angles are set to zero each time.
  const auto* calibration = *Vorta::ProfileCalibration::current;
  const auto angle =
      static_cast<float>(calibration ? calibration->boxingGripAngle : kDefaultGripAngle);
  if (auto* left = _LeftGlove.Get()) left->SetLocalEulerAngles({0, 0, -angle});
  if (auto* right = _RightGlove.Get()) right->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace Zentri
