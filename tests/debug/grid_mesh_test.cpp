/*
 * Checks the grid component, which replaces its mesh every frame while its switch is on, and the
 * normal calculation for meshes. The grid test runs frames and looks at the mesh the renderer
 * holds; the normals test calls the function directly on a hand-made mesh and needs no world.
 */
#include "debug/tools/grid_mesh_test.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_fixture.h"

namespace Zentri::Robot {
namespace {

class GridMeshTestTest : public kordo::testing::WorldTest {
 protected:
  engine::GameObject& object = engine::CreateObject("Grid");
  GridMeshTest& grid = object.AddComponent<GridMeshTest>();
};

TEST_F(GridMeshTestTest, BuildsAFreshGridEachFrameAndReleasesTheOneBefore) {
  grid.dimX = 4;
  grid.dimZ = 3;
  Step();
  auto* renderer = object.GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer) << "added on first use";
  const engine::Ref<engine::Mesh> first = renderer->mesh;
  ASSERT_TRUE(first);
  // Cells share their corner points: 4 by 3 cells need 5 * 4 = 20 points, and two triangles per
  // cell make 24.
  EXPECT_EQ(first->positions.size(), 5u * 4u);
  EXPECT_EQ(first->TriangleCount(), 2u * 4u * 3u);
  EXPECT_EQ(first->uvs.size(), first->positions.size());
  ASSERT_EQ(first->normals.size(), first->positions.size());
  for (const auto& normal : first->normals) {
    EXPECT_NEAR(std::abs(normal.y), 1, 1e-5f) << "a flat grid faces straight up or down";
    EXPECT_NEAR(normal.y, first->normals.front().y, 1e-5f) << "all one way";
  }

  Step(2);
  // The reference turns false once its mesh is destroyed, which shows that replaced grids do not
  // pile up.
  EXPECT_FALSE(first) << "the previous grid is released";
  ASSERT_TRUE(renderer->mesh);

  grid.GENERATE_MESH = false;
  Step();
  const auto* kept = renderer->mesh.Get();
  Step(2);
  EXPECT_EQ(renderer->mesh.Get(), kept) << "with the switch off the grid stays";
}

TEST(RecalculateNormals, WeighsTheFacesAroundAPointByTheirAreas) {
  engine::Mesh mesh;
  // A large triangle facing +y and a small one facing +z share point 0.
  mesh.positions = {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}};
  mesh.indices = {0, 1, 2, 0, 4, 3};
  // The cross products of the two faces have lengths 4 and 0.01, so the large face decides the sum
  // at point 0. Equal weights would give a y of about 0.71 and miss the 0.99 bound.
  RecalculateNormals(mesh);
  EXPECT_GT(mesh.normals[0].y, 0.99f);
  EXPECT_NEAR(glm::length(mesh.normals[0]), 1, 1e-5f);
  EXPECT_NEAR(glm::length(mesh.normals[3]), 1, 1e-5f);
}

}  // namespace
}  // namespace Zentri::Robot
