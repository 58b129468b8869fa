#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/transform.h"

namespace engine {
namespace {

struct GapCase {
  const char* name;
  Shape a, b;
  float gap;  // below zero: any overlap
};

class Gaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(Gaps, AreExactBetweenEveryPairOfKinds) {
  const auto& c = GetParam();
  for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
    if (c.gap < 0) {
      EXPECT_LE(Distance(a, b), 0);
    } else {
      EXPECT_NEAR(Distance(a, b), c.gap, 1e-5f);
    }
  }
}

const glm::quat kLevel{1, 0, 0, 0};
const glm::vec3 kHalfMetre{0.5f};

INSTANTIATE_TEST_SUITE_P(
    Pairs, Gaps,
    ::testing::Values(
        GapCase{"SphereSphere", Shape::Sphere({0, 0, 0}, 0.5f), Shape::Sphere({2, 0, 0}, 0.25f),
                1.25f},
        GapCase{"SphereBoxCorner", Shape::Sphere({1.5f, 1.5f, 1.5f}, 0.1f),
                Shape::Box({0, 0, 0}, kLevel, kHalfMetre), std::sqrt(3.0f) - 0.1f},
        GapCase{"SkewCapsules", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.1f),
                Shape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.1f), 0.3f},
        GapCase{"CapsuleOverBoxFace", Shape::Capsule({-0.2f, 0.8f, 0}, {0.2f, 0.8f, 0}, 0.1f),
                Shape::Box({0, 0, 0}, kLevel, kHalfMetre), 0.2f},
        GapCase{"CapsulePiercingFlatBox", Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.01f),
                Shape::Box({0, 0, 0}, kLevel, {0.5f, 0, 0.5f}), -1},
        GapCase{"BoxEdgeToFace", Shape::Box({0, 0, 0}, kLevel, kHalfMetre),
                Shape::Box({0, 1.5f, 0}, Euler(0, 0, 45), kHalfMetre), 1.0f - std::sqrt(0.5f)},
        GapCase{"TiltedBoxesCornerToCorner", Shape::Box({0, 0, 0}, kLevel, kHalfMetre),
                Shape::Box({2, 2, 2}, kLevel, kHalfMetre), std::sqrt(3.0f)},
        GapCase{"BoxInsideBox", Shape::Box({0.1f, 0, 0}, Euler(10, 20, 30), glm::vec3(0.1f)),
                Shape::Box({0, 0, 0}, kLevel, kHalfMetre), -1}),
    [](const auto& info) { return std::string(info.param.name); });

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
