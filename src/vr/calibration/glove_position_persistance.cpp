/*
 * Carries a glove's pose between the profile, two fields and the transform. A routine fills the
 * fields once a profile exists, each frame writes them to the transform while it has a parent, and
 * storing reads the transform back into the fields and then into the profile.
 */
#include "vr/calibration/glove_position_persistance.h"

#include "engine/core/game_object.h"
#include "vr/calibration/profile_calibration.h"

namespace Vorta {

bool GlovePositionPersistance::IsRightHand() const {
  return gameObject.name.find("Right") != std::string::npos;
}

void GlovePositionPersistance::OnEnable() {
  StartRoutine(SetOffsets());
}

engine::Routine GlovePositionPersistance::SetOffsets() {
  co_await engine::Until([] { return *ProfileCalibration::current != nullptr; });
  const auto& values = **ProfileCalibration::current;
  offset = ClampGloveOffset(IsRightHand() ? values.rightController_offset
                                          : values.leftController_offset);
  lea = IsRightHand() ? values.rightController_lea : values.leftController_lea;
  transform.SetLocalPosition(offset);
  transform.SetLocalEulerAngles(lea);
}

void GlovePositionPersistance::Update() {
  if (!transform.Parent()) return;  // held in the world while the player moves the hand
  transform.SetLocalPosition(offset);
  transform.SetLocalEulerAngles(lea);
}

void GlovePositionPersistance::StorePosition() {
  // The glove must hang on its hand again by now, as the local pose is measured from the parent.
  // An offset of 0.35 m on one axis is stored as 0.2, and the next update moves the glove there.
  offset = ClampGloveOffset(transform.LocalPosition());
  lea = transform.LocalEulerAngles();
  auto* values = *ProfileCalibration::current;
  if (!values) return;
  auto& storedOffset =
      IsRightHand() ? values->rightController_offset : values->leftController_offset;
  auto& storedAngles = IsRightHand() ? values->rightController_lea : values->leftController_lea;
  // Letting go without having moved the glove does not mark the account for saving.
  if (storedOffset == offset && storedAngles == lea) return;
  storedOffset = offset;
  storedAngles = lea;
  ProfileCalibration::MarkDirty();
}

}  // namespace Vorta
