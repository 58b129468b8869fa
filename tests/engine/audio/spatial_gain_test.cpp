/*
 * Checks stereo gain against a table of source positions and listener facings, with distance
 * limits of 1 and 10. The louder side is one over the clamped distance, so 4 m gives 0.25 and 100
 * m is held at 0.1; a source fully to one side leaves the other at 0.
 */
#include "engine/audio/spatial_gain.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"

namespace engine {
namespace {

TEST(SpatialGainTest, FallsWithDistanceAndLeansToTheSideOfTheSound) {
  struct Case {
    const char* what;
    glm::vec3 source;
    glm::quat facing;
    float left, right;
  };
  const glm::quat ahead(1, 0, 0, 0);
  const Case cases[] = {
      {"ahead within reach", {0, 0, 0.5f}, ahead, 1, 1},
      {"ahead, 4 m", {0, 0, 4}, ahead, 0.25f, 0.25f},
      {"behind", {0, 0, -2}, ahead, 0.5f, 0.5f},
      {"right", {2, 0, 0}, ahead, 0, 0.5f},
      {"left", {-1, 0, 0}, ahead, 1, 0},
      {"beyond the farthest is held", {0, 0, 100}, ahead, 0.1f, 0.1f},
      {"right of a listener turned right is ahead", {2, 0, 0}, Euler(0, 90, 0), 0.5f, 0.5f},
      {"ahead of a listener turned right is left", {0, 0, 2}, Euler(0, 90, 0), 0.5f, 0},
  };
  for (const auto& c : cases) {
    const StereoGain gain = SpatialGain(c.source, {0, 0, 0}, c.facing, 1, 10);
    EXPECT_NEAR(gain.left, c.left, 1e-5) << c.what;
    EXPECT_NEAR(gain.right, c.right, 1e-5) << c.what;
  }
  // Blend moves each side from full gain towards the given one: half-way, 0 becomes 0.5 and 0.5
  // becomes 0.75.
  const StereoGain half = Blend({0, 0.5f}, 0.5f);
  EXPECT_FLOAT_EQ(half.left, 0.5f);
  EXPECT_FLOAT_EQ(half.right, 0.75f);
}

}  // namespace
}  // namespace engine
