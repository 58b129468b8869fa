// The hints in front of a cue: the tube its swoosh is bent from, the swoosh mesh and its mask,
// the ghost glove's pass along its path, and the glow that turns from the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "rhythm/visuals/cue_glow_look_at_target.h"
#include "rhythm/visuals/hint_glove.h"
#include "rhythm/visuals/hint_mesh_maker.h"
#include "rhythm/visuals/tube_mesh_generator.h"
#include "support/world_fixture.h"

namespace Zentri::Kordo {
namespace {

using kordo::testing::WorldTest;

// Compares each component with a small tolerance, because rotated points carry rounding errors.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class HintTest : public WorldTest {};

TEST_F(HintTest, TubePointsGoRoundThePivotBackwardsAndAlongIt) {
  const glm::vec3 up{0, 1, 0}, along{0, 0, 1}, centre{1, 2, 3};
  // A quarter of the way round turns the start by -90° about the pivot.
  ExpectNear(TubeMeshGenerator::GetRadialPosition(centre, 0, 0, 4, 2, up, along, 0.5f, 2),
             centre + glm::vec3(0, 0.5f, 0));
  // Step 1 of 4 is a quarter turn. Turning (0, 0.5, 0) by -90° about the z axis gives (0.5, 0, 0),
  // whereas a positive turn would land on -0.5.
  ExpectNear(TubeMeshGenerator::GetRadialPosition(centre, 1, 0, 4, 2, up, along, 0.5f, 2),
             centre + glm::vec3(0.5f, 0, 0));
  // Step 1 of 2 along a tube of length 2 moves the point by 1 in z and leaves its angle alone.
  ExpectNear(TubeMeshGenerator::GetRadialPosition(centre, 0, 1, 4, 2, up, along, 0.5f, 2),
             centre + glm::vec3(0, 0.5f, 1));
  // Four steps round and two along need 5 x 3 = 15 points, because the ring's first column is
  // repeated at its end. Points along the tube lie next to each other, so index 1 * 3 + 2 is the
  // quarter turn at the far end.
  const auto grid = TubeMeshGenerator::GetRadialGrid(4, 2, up, along, 0.5f, 2);
  ASSERT_EQ(grid.size(), 15u);
  ExpectNear(grid[1 * 3 + 2], {0.5f, 0, 2});
  // 4 x 2 quads of two triangles each make 16.
  EXPECT_EQ(TubeMeshGenerator::GetMesh(4, 2, up, along, 0.5f, 2)->TriangleCount(), 16u);
}

TEST_F(HintTest, TheSwooshFollowsItsPathAtItsEdgeRadiusEvenWhenThePathRunsSideways) {
  auto& object = engine::CreateObject("Swoosh");
  object.AddComponent<engine::MeshRenderer>().material =
      world.Own(std::make_unique<engine::Material>());
  auto& maker = object.AddComponent<HintMeshMaker>();
  maker.dimX = 8;
  maker.dimZ = 10;
  // The radius grows evenly from 0.01 to 0.03 along the path, so halfway it should be 0.02.
  maker.edgeCurve = engine::AnimationCurve::Linear(0, 0.01f, 1, 0.03f);
  // The path runs along x instead of forward, a direction in which a badly chosen reference axis
  // could collapse the ring.
  maker.modifierSpline.points = {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}};
  maker.GenerateMesh();
  const auto& mesh = *maker.meshRenderer().mesh;
  ASSERT_EQ(mesh.positions.size(), 9u * 11u);
  for (int j = 0; j <= 10; ++j) {
    const float s = j / 10.0f;
    const glm::vec3 centre = maker.modifierSpline.GetPoint(s);
    for (int i = 0; i <= 8; ++i) {
      const glm::vec3 p = mesh.positions[static_cast<std::size_t>(i * 11 + j)];
      // Checked first and fatally, since a NaN here means the ring's frame broke down and the
      // distances say nothing more.
      ASSERT_FALSE(std::isnan(p.x));
      EXPECT_NEAR(glm::distance(p, centre), maker.edgeCurve.Evaluate(s), 1e-4f);
    }
  }
  maker.SetMask(0.5f);
  // Colours 0 and 10 are the two ends of the same lengthwise row of 11 points.
  EXPECT_EQ(mesh.colors[0].a, 1) << "the start shows";
  EXPECT_EQ(mesh.colors[10].a, 0) << "the end waits for the glove";
  EXPECT_EQ(maker.meshRenderer().OwnMaterial().GetFloat("_Mask"), 0.5f);
}

TEST_F(HintTest, AHintShowsItsTrailStillOrPlaysItsGloveOncePerPass) {
  auto& hintObject = engine::CreateObject("Hint");
  auto& glove = engine::CreateObject("GloveChild", &hintObject.transform);
  engine::CreateObject("Swoosh", &hintObject.transform).AddComponent<HintMeshMaker>();
  auto& hint = hintObject.AddComponent<HintGlove>();
  hint.modifierSpline.points = {{0, 0, -0.4f}, {0, 0, -0.3f}, {0, 0, -0.2f}, {0, 0, -0.05f}};
  Step();
  // The first argument asks for the moving glove, the second for the trail. Without the glove the
  // mask is simply 1 or 0 and nothing is animated.
  hint.Activate(false, true);
  EXPECT_EQ(hint.Mask(), 1);
  EXPECT_FALSE(glove.ActiveSelf());
  hint.Activate(false, false);
  EXPECT_EQ(hint.Mask(), 0);

  hint.Activate(true, true);
  // Activating a hint that is already running must leave it with one pass a second, as the later
  // position check expects.
  hint.Activate(true, true);
  EXPECT_TRUE(hint._isRunning);
  Run(0.5);
  const glm::vec3 half = glove.transform.LocalPosition();
  // Half a second is mid-pass, so the mask must be partly open. The bounds are wide because the
  // exact easing isn't what is tested.
  EXPECT_GT(hint.Mask(), 0.2f);
  EXPECT_LT(hint.Mask(), 0.8f);
  // One pass a second: the glove is back where it was a second earlier.
  Run(1.0);
  EXPECT_NEAR(glm::distance(glove.transform.LocalPosition(), half), 0, 0.02f);
  EXPECT_GT(glm::dot(glove.transform.Forward(), glm::vec3(0, 0, 1)), 0.99f)
      << "the ghost glove faces the way it travels";
  hint.Deactivate();
  EXPECT_FALSE(hint._isRunning);
}

TEST_F(HintTest, AGlowTurnsAwayFromItsTargetAndFoldsAwayNearIt) {
  auto& eye = engine::CreateObject("Eye");
  eye.transform.SetPosition({0, 1.6f, 0});
  auto& glowObject = engine::CreateObject("Glow");
  glowObject.transform.SetPosition({0.5f, 1.6f, 3});
  glowObject.AddComponent<CueGlowLookAtTarget>().lookAtTarget = eye;
  Step();
  // The glow faces along the line from the eye through itself: (0.5, 1.6, 3) minus (0, 1.6, 0) is
  // (0.5, 0, 3).
  const glm::vec3 away = glm::normalize(glm::vec3(0.5f, 0, 3));
  EXPECT_GT(glm::dot(glowObject.transform.Forward(), away), 0.999f);
  EXPECT_FLOAT_EQ(glowObject.transform.LocalScale().x, 1);
  // Halfway between its whole and its vanishing distance, then at the cue's reach.
  glowObject.transform.SetPosition({0, 1.6f, 1.4f});
  Step();
  EXPECT_NEAR(glowObject.transform.LocalScale().x, 0.5f, 1e-4f);
  // This spot is about 0.49 from the eye, near enough for the glow to be almost gone.
  glowObject.transform.SetPosition({0.2f, 1.45f, 0.42f});
  Step();
  EXPECT_LT(glowObject.transform.LocalScale().x, 0.01f);
}

}  // namespace
}  // namespace Zentri::Kordo
