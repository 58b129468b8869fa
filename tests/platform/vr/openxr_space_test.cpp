// The headset's right-handed poses in the engine's left-handed space, and the fist on the grip.
#include <gtest/gtest.h>

#include <openxr/openxr.h>

#include "platform/vr/openxr/hand_fit.h"
#include "platform/vr/openxr/xr_space.h"

namespace platform::xr {
namespace {

// The fields are filled by name because OpenXR's quaternion lists x, y, z, w, while glm's own
// constructor takes w first. The axis must be of unit length.
XrPosef Turned(float degrees, glm::vec3 axis, glm::vec3 position = {0, 0, 0}) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), axis);
  XrPosef pose;
  pose.orientation = {q.x, q.y, q.z, q.w};
  pose.position = {position.x, position.y, position.z};
  return pose;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "z";
}

// Expected vectors are the runtime's with z negated. Looking up by 45 degrees turns the runtime's
// forward (0, 0, -1) into (0, s, -s), which reads (0, s, s) in the engine.
TEST(OpenXrSpace, RuntimePosesBecomeTheEnginesWithTheirDirectionsKept) {
  const float s = std::sqrt(0.5f);
  struct Case {
    const char* what;
    XrPosef pose;
    glm::vec3 position, forward, up;
  } cases[] = {
      {"ahead of the origin, facing on",
       Turned(0, {0, 1, 0}, {0.2f, 1.6f, -1}),
       {0.2f, 1.6f, 1},
       {0, 0, 1},
       {0, 1, 0}},
      // The runtime turns left with a positive angle about y.
      {"turned left", Turned(90, {0, 1, 0}), {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
      {"looking up", Turned(45, {1, 0, 0}), {0, 0, 0}, {0, s, s}, {0, s, -s}},
      {"rolled to the right", Turned(-90, {0, 0, 1}), {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Pose engine = FromXr(c.pose);
    ExpectNear(engine.position, c.position);
    ExpectNear(engine.Forward(), c.forward);
    ExpectNear(engine.Up(), c.up);
    // The change of handedness must leave a unit quaternion, the form glm expects when it rotates
    // a vector.
    EXPECT_NEAR(glm::length(engine.rotation), 1, 1e-5f);
  }
}

TEST(OpenXrSpace, AFistInGuardFacesForwardWithTheAnchorJustAheadOfIt) {
  // Closed fingers upright (the grip's -z up) and the knuckles ahead (its -y forward).
  const Pose grip = FromXr(Turned(90, {1, 0, 0}, {0.2f, 1.4f, -0.3f}));
  // The quarter turn about x sends the grip's -y to the runtime's -z, which is +z in the engine.
  const Pose anchor = FistFromGrip(grip);
  const glm::vec3 forward = anchor.Forward();
  // The cosine is about 0.94, so the knuckles may point at most 20 degrees away from +z.
  EXPECT_GT(forward.z, std::cos(glm::radians(20.0f))) << "knuckles forward";
  EXPECT_GT(forward.y, 0) << "leaning a little up";
  EXPECT_GT(anchor.Up().y, 0.9f) << "thumb up";
  const glm::vec3 ahead = anchor.position - grip.position;
  // The distance may lie between 0.058 and 0.068, and the next check makes most of it run forward.
  EXPECT_NEAR(glm::length(ahead), 0.063f, 0.005f);
  EXPECT_GT(ahead.z, 0.05f);
}

}  // namespace
}  // namespace platform::xr
