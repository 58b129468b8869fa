#include "platform/vr/openxr/hand_fit.h"

namespace platform::xr {
namespace {

// The knuckles lie along the grip's -y and the thumb along its +z: a quarter turn about x brings
// them to +z and +y. The default glove angles lean the glove down by about 14 degrees and its
// offsets put it 6 cm behind and 1.8 cm below the anchor, so the anchor leans up and sits ahead.
constexpr float kLeanUpDegrees = 14;
constexpr glm::vec3 kAnchorAhead{0, 0.018f, 0.06f};

}  // namespace

Pose FistFromGrip(const Pose& grip) {
  const glm::quat toFist = glm::angleAxis(glm::radians(90.0f - kLeanUpDegrees), glm::vec3(1, 0, 0));
  const Pose fist{grip.position, grip.rotation * toFist};
  return {fist.TransformPoint(kAnchorAhead), fist.rotation};
}

}  // namespace platform::xr
