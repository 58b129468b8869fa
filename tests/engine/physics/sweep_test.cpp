#include "engine/physics/sweep.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

const glm::quat kLevel{1, 0, 0, 0};
const glm::vec3 kHalfMetre{0.5f};

// A sphere, and a capsule lying across the path with the same outline, pass over a box from
// x = -2 to 2 with their lowest point `clearance` above its top: the sphere has an exact answer,
// the capsule is found by advancing, and both must agree.
struct PassCase {
  bool capsule;
  float clearance;
  std::optional<float> moment;
};

class FirstTouches : public ::testing::TestWithParam<PassCase> {};

TEST_P(FirstTouches, FindTheMomentOfContactOrNone) {
  const auto& c = GetParam();
  const float y = 1.0f + c.clearance;
  auto mover = [&](float x) {
    return c.capsule ? Shape::Capsule({x, y, -0.3f}, {x, y, 0.3f}, 0.5f)
                     : Shape::Sphere({x, y, 0}, 0.5f);
  };
  const Shape box = Shape::Box({0, 0, 0}, kLevel, kHalfMetre);
  const auto t = FirstTouch(mover(-2), mover(2), box, box, 1e-4f);
  ASSERT_EQ(t.has_value(), c.moment.has_value());
  if (t) EXPECT_NEAR(*t, *c.moment, 1e-3f);
}

// Grazing 1 mm deep, the outline meets the box's top edge 3.2 cm before it: at x = -0.532.
INSTANTIATE_TEST_SUITE_P(
    Passes, FirstTouches,
    ::testing::Values(PassCase{false, -1.0f, 0.25f}, PassCase{true, -1.0f, 0.25f},
                      PassCase{false, -0.001f, 0.367f}, PassCase{true, -0.001f, 0.367f},
                      PassCase{false, 0.001f, std::nullopt}, PassCase{true, 0.001f, std::nullopt}));

}  // namespace
}  // namespace engine
