/*
 * Checks the strips built by trails and lines, in frames of 0.1 s. Both give two vertices for each
 * point and two triangles for each stretch between points. A trail gathers its points from the
 * object's movement and drops them by age, while a line is given its points.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

class RibbonTest : public kordo::testing::WorldTest {
 protected:
  void Tenth() {
    clock.Advance(0.1);
    world.Frame();
  }
};

TEST_F(RibbonTest, ATrailDropsPointsOlderThanItsTime) {
  auto& glove = CreateObject("glove");
  auto& trail = glove.AddComponent<TrailRenderer>();
  trail.time = 0.35f;
  trail.minVertexDistance = 0.05f;
  // Each frame moves 0.1, above the 0.05 minimum, and so adds a point. At the end the ages are 0,
  // 0.1, 0.2, 0.3 and so on; four are within 0.35 s, the oldest at x = 0.6.
  for (int i = 0; i < 10; ++i) {
    glove.transform.SetPosition({0.1f * i, 0, 0});
    Tenth();
  }
  EXPECT_EQ(trail.PositionCount(), 4) << "the points of the last 0.35 s";
  EXPECT_NEAR(trail.GetPosition(0).x, 0.6f, 1e-5f);
  const Mesh& mesh = *trail.Renderer()->mesh;
  EXPECT_EQ(mesh.positions.size(), 8u);
  EXPECT_EQ(mesh.TriangleCount(), 6u);

  // Only 0.001 from the last point, so nothing is added while the oldest one expires.
  glove.transform.SetPosition({0.901f, 0, 0});
  Tenth();
  EXPECT_EQ(trail.PositionCount(), 3) << "too close to the last point to add one";
  trail.emitting = false;
  for (int i = 0; i < 4; ++i) Tenth();
  EXPECT_EQ(trail.PositionCount(), 0);
  EXPECT_TRUE(mesh.positions.empty());
}

TEST_F(RibbonTest, ALineFacesTheViewWithItsWidthAndColourAlongIt) {
  auto& beam = CreateObject("beam");
  auto& line = beam.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  line.widthCurve = AnimationCurve::Linear(0, 0.2f, 1, 0);
  line.widthMultiplier = 1;
  line.colorGradient = Gradient::Between(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1));
  Tenth();
  const Mesh& mesh = *line.GetMesh();
  ASSERT_EQ(mesh.positions.size(), 6u);
  // Seen from behind the origin, the strip spreads up and down; half as wide half-way along.
  EXPECT_NEAR(glm::distance(mesh.positions[0], mesh.positions[1]), 0.2f, 1e-4f);
  EXPECT_NEAR(glm::distance(mesh.positions[2], mesh.positions[3]), 0.1f, 0.01f);
  EXPECT_NEAR(std::abs(mesh.positions[0].z), 0, 0.02f);
  // Vertices 4 and 5 belong to the third point, at the blue end of the gradient.
  EXPECT_EQ(mesh.colors[4], glm::vec4(0, 0, 1, 1));
  EXPECT_THROW(line.SetPosition(3, {}), std::out_of_range);

  line.loop = true;
  line.useWorldSpace = false;
  // Would shift the centre to y = 5 if the mesh held world positions.
  beam.transform.SetPosition({0, 5, 0});
  Tenth();
  EXPECT_EQ(mesh.positions.size(), 8u) << "a loop repeats its first point at the end";
  EXPECT_NEAR(mesh.GetBounds().Center().y, 0, 0.1f) << "local points move with the object";
}

}  // namespace
}  // namespace engine
