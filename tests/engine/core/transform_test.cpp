#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// A look rotation turns the forward axis onto the direction asked for and keeps the up axis on
// the side of the up asked for, even when the two are parallel.
TEST(LookRotation, TurnsForwardOntoTheDirectionWithUpOnItsSide) {
  const struct {
    glm::vec3 forward, up;
  } cases[] = {{{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},   {{0, -2, 3}, {0, 1, 0}},
               {{0, 1, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 0, -1}}, {{3, 4, 0}, {1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << " " << c.forward.y << " " << c.forward.z);
    const glm::quat q = LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1, 1e-5f);
    const glm::vec3 forward = q * glm::vec3(0, 0, 1);
    const glm::vec3 want = glm::normalize(c.forward);
    EXPECT_NEAR(glm::distance(forward, want), 0, 1e-5f);
    const glm::vec3 up = q * glm::vec3(0, 1, 0);
    EXPECT_GE(glm::dot(up, c.up), -1e-5f);
  }
  EXPECT_EQ(LookRotation({0, 0, 0}, {0, 1, 0}), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine
