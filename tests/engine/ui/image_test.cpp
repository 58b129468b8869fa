/*
 * Measures the mesh an image produces by adding up its triangles and compares that area with what
 * its corner radius and fill settings should leave. The geometry is asked for directly, so no
 * frame has to be drawn between changing a setting and checking it. A second test looks at the
 * outline, because area alone cannot tell which end a fill starts from.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

/// The area the image's triangles cover, each counted with its winding.
float CoveredArea(Image& image) {
  VertexHelper vh;
  image.OnPopulateMesh(vh);
  float area = 0;
  for (std::size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
    const glm::vec2 a(vh.vertices[vh.indices[i]].position);
    const glm::vec2 b(vh.vertices[vh.indices[i + 1]].position);
    const glm::vec2 c(vh.vertices[vh.indices[i + 2]].position);
    // Half the size of the cross product is the triangle's area, whichever way it turns. Triangles
    // that overlap are counted twice, so a mesh folded over itself comes out too large.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST_F(UiTest, ImageGeometryCoversWhatItsShapeAndFillSay) {
  struct Case {
    const char* what;
    float radius;
    FillMethod fill;
    float amount;
    int origin;
    float expectedShare;  // of the 200 by 100 rect
  };
  const float kPi = 3.14159265f;
  // Rounding four corners of radius r takes away (4 - pi) * r * r. A radius of 20 loses about 343
  // of 20000 and leaves 0.983. A radius of 80 is capped at 50, half the height, and leaves about
  // 0.893.
  const Case cases[] = {
      {"plain", 0, FillMethod::None, 1, 0, 1},
      {"rounded", 20, FillMethod::None, 1, 0, 1 - (4 - kPi) * 400 / 20000},
      {"radius larger than half the height is capped", 80, FillMethod::None, 1, 0,
       1 - (4 - kPi) * 2500 / 20000},
      {"horizontal fill from the left", 0, FillMethod::Horizontal, 0.4f, 0, 0.4f},
      {"horizontal fill from the right", 0, FillMethod::Horizontal, 0.4f, 1, 0.4f},
      {"vertical fill", 0, FillMethod::Vertical, 0.25f, 0, 0.25f},
      {"radial quarter", 0, FillMethod::Radial360, 0.25f, 0, 0.25f},
      {"radial three quarters from the top", 0, FillMethod::Radial360, 0.75f, 2, 0.75f},
      {"empty fill", 0, FillMethod::Horizontal, 0, 0, 0},
  };
  auto& image = Box("image", {0, 0, 200, 100});
  // One image serves all rows, so each row sets all four properties and nothing carries over.
  for (const auto& c : cases) {
    image.SetCornerRadius(c.radius);
    image.SetFillMethod(c.fill);
    image.SetFillAmount(c.amount);
    image.fillOrigin = c.origin;
    // Corners are made of segments, so they cover a little less than the true arc.
    EXPECT_NEAR(CoveredArea(image) / 20000, c.expectedShare, 0.004f) << c.what;
  }
}

TEST_F(UiTest, AHorizontalFillFromTheRightKeepsTheRightEnd) {
  auto& image = Box("bar", {0, 0, 200, 100});
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.25f);
  image.fillOrigin = 1;
  float left = 1e9f;
  for (const auto& p : image.Outline()) left = std::min(left, p.x);
  const Rect r = image.GetRectTransform().GetRect();
  // A quarter of 200 is 50, so the kept part starts 150 from the left edge. The edge is added
  // because the rect need not start at zero.
  EXPECT_NEAR(left, r.x + 150, 1e-3f);
}

}  // namespace
}  // namespace engine
