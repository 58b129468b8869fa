// The tiling sums that keep tiles and bricks one size on walls and floors of any size.
#include "scenes/rooms/room_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zentri {
namespace {

/// How many repeats the uvs span, across and up, over the vertices facing `normal`.
glm::vec2 Span(const engine::Mesh& mesh, glm::vec3 normal) {
  glm::vec2 low(1e9f), high(-1e9f);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    if (glm::dot(mesh.normals[i], normal) < 0.99f) continue;
    low = glm::min(low, mesh.uvs[i]);
    high = glm::max(high, mesh.uvs[i]);
  }
  return high - low;
}

TEST(TiledBox, EveryFaceRepeatsByItsOwnSizeInMetres) {
  engine::Mesh wall;
  TiledBox(wall, {6.0f, 3.0f, 0.5f}, {1.0f, 1.5f});
  const struct {
    glm::vec3 normal;
    glm::vec2 span;
  } faces[] = {
      {{0, 0, 1}, {6.0f, 2.0f}},     // the face the room sees: across x, up y
      {{0, 0, -1}, {6.0f, 2.0f}},    // the back
      {{1, 0, 0}, {0.5f, 2.0f}},     // an end: across z, up y
      {{0, 1, 0}, {6.0f, 1 / 3.f}},  // the top: across x, along z
  };
  for (const auto& face : faces) {
    const glm::vec2 span = Span(wall, face.normal);
    EXPECT_NEAR(span.x, face.span.x, 1e-4f) << face.normal.x << face.normal.y << face.normal.z;
    EXPECT_NEAR(span.y, face.span.y, 1e-4f) << face.normal.x << face.normal.y << face.normal.z;
  }
}

TEST(TiledFloor, RepeatsEveryRepeatMetresBothWays) {
  engine::Mesh floor;
  TiledFloor(floor, {6.8f, 8.4f}, 4, 1.2f);
  const glm::vec2 span = Span(floor, {0, 1, 0});
  EXPECT_NEAR(span.x, 6.8f / 1.2f, 1e-4f);
  EXPECT_NEAR(span.y, 8.4f / 1.2f, 1e-4f);
}

}  // namespace
}  // namespace Zentri
