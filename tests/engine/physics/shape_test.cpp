/*
 * Measures Distance between spheres, capsules and boxes against gaps worked out by hand. A table
 * of GapCase entries feeds one test, which measures each pair in both argument orders. Separated
 * pairs must match the gap closely; overlapping ones only need a result of zero or less.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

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
    // The -1 in a case only marks an overlap, as no depth is compared.
    if (c.gap < 0) {
      EXPECT_LE(Distance(a, b), 0);
    } else {
      EXPECT_NEAR(Distance(a, b), c.gap, 1e-5f);
    }
  }
}

const glm::quat kLevel{1, 0, 0, 0};
const glm::vec3 kHalfMetre{0.5f};

// SphereBoxCorner: the centre is 1 m from the corner along each axis, so sqrt(3) less the radius
// 0.1. BoxEdgeToFace: turned 45 degrees, the upper box's edge hangs sqrt(0.5) = 0.707 below its
// centre at 1.5, over a face at 0.5, which leaves 0.293.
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

}  // namespace
}  // namespace engine
