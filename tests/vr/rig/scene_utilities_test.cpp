/*
 * Compares generated grid meshes and gradient colours with values worked out by hand. Neither
 * needs a world or frames, so these are plain tests without a fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vr/rig/color_gradient.h"
#include "vr/rig/grid_generator.h"

namespace Vorta {
namespace {

TEST(GridGenerator, OneCellAndALargerGrid) {
  EXPECT_EQ(GridGenerator::GenerateVerts(1, 1),
            (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}));
  EXPECT_EQ(GridGenerator::GenerateTris(1, 1), (std::vector<int>{0, 1, 2, 2, 1, 3}));

  const auto verts = GridGenerator::GenerateVerts(2, 3);
  const auto uvs = GridGenerator::GenerateUVs(2, 3);
  const auto tris = GridGenerator::GenerateTris(2, 3);
  // Two by three cells have 3 * 4 = 12 corners, and 6 cells with two triangles each need 36
  // indices.
  ASSERT_EQ(verts.size(), 12u);
  ASSERT_EQ(uvs.size(), 12u);
  ASSERT_EQ(tris.size(), 36u);
  // Vertices run along z first, four to a column, so index 6 is column 1, row 2: x is 1/2 and z is
  // 2/3.
  EXPECT_EQ(verts[1 * 4 + 2], glm::vec3(0.5f, 0, 2.0f / 3.0f));
  EXPECT_EQ(uvs[1 * 4 + 2], glm::vec2(0.5f, 2.0f / 3.0f));
  // The last cell's second triangle ends on the far corner.
  EXPECT_EQ(std::vector<int>(tris.end() - 3, tris.end()), (std::vector<int>{10, 7, 11}));
}

TEST(ColorGradient, ColoursBetweenStopsAndMagentaOutside) {
  const glm::vec4 black(0, 0, 0, 1), white(1), red(1, 0, 0, 1);
  const ColorGradient gradient({{0, black}, {0.5f, white}, {1, red}});
  struct Case {
    float at;
    glm::vec4 expected;
  };
  const Case cases[] = {
      {0, black},
      {0.25f, glm::vec4(0.5f, 0.5f, 0.5f, 1)},
      {0.5f, white},  // an inner stop starts the next segment
      {0.75f, glm::vec4(1, 0.5f, 0.5f, 1)},
      {1, ColorGradient::kNoSegment},
      {-0.1f, ColorGradient::kNoSegment},
  };
  for (const auto& c : cases) EXPECT_EQ(gradient.GetColorAt(c.at), c.expected) << c.at;
  // A single stop forms no segment, so even its own position has no colour.
  EXPECT_EQ(ColorGradient({{0, black}}).GetColorAt(0), ColorGradient::kNoSegment);
}

}  // namespace
}  // namespace Vorta
