/*
 * Rewrites the play space's position every frame from one shared static offset, so the profile and
 * the button move the room just by changing that offset.
 */
#include "vr/cameras/recenter_room.h"

#include "engine/render/camera.h"
#include "vr/calibration/profile_calibration.h"

namespace Vorta {

void RecenterRoom::Start() {
  StartRoutine(FollowProfile());
}

engine::Routine RecenterRoom::FollowProfile() {
  ProfileCalibration::onProfileChanged->Add(*this, &RecenterRoom::ProfileChanged);
  rigRoot = &gameObject;
  // The listener is added before this wait, and the call after it picks up a profile that is
  // already current.
  co_await engine::Until([] { return *ProfileCalibration::current != nullptr; });
  ProfileChanged();
}

void RecenterRoom::ProfileChanged() {
  if (auto* values = *ProfileCalibration::current) recenterPosition = values->roomOffset;
}

void RecenterRoom::Update() {
  transform.SetPosition(-*recenterPosition);
  transform.SetLocalEulerAngles(recenterRotation);
}

void RecenterRoomUI::OnRecenterRoom() {
  auto* camera = engine::Camera::Main();
  if (!camera) return;
  // The head's world position already holds the current offset; adding keeps the first move.
  const glm::vec3 head = camera->transform.Position();
  // With an offset of 1 in x and the head at 0.5, the new offset is 1.5.
  const glm::vec3 offset = *RecenterRoom::recenterPosition + glm::vec3(head.x, 0, head.z);
  RecenterRoom::recenterPosition = glm::vec3(offset.x, 0, offset.z);
  if (auto* values = *ProfileCalibration::current) {
    values->roomOffset = RecenterRoom::recenterPosition;
    ProfileCalibration::MarkDirty();
  }
}

}  // namespace Vorta
