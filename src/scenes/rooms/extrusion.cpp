/*
 * Sweeps a line of (x, y) points along z into a textured strip with normals; ArchSection makes
 * such a line for a vault.
 */
#include "scenes/rooms/extrusion.h"

#include <cmath>

#include "engine/render/shapes.h"

namespace Zentri::RoomArt {

void Extrude(engine::Mesh& mesh, const std::vector<glm::vec2>& section, float zFrom, float zTo,
             glm::vec2 inside, glm::vec2 repeat) {
  mesh.Clear();
  float along = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (i > 0) along += glm::length(section[i] - section[i - 1]);
    const glm::vec2 before = section[i > 0 ? i - 1 : i];
    const glm::vec2 after = section[i + 1 < section.size() ? i + 1 : i];
    // An end point has one neighbour, so the first two points and the last two must differ, or a
    // zero vector is normalised.
    const glm::vec2 tangent = glm::normalize(after - before);
    glm::vec2 normal{-tangent.y, tangent.x};
    // For a left foot at (-2, 0) going up, the normal starts as (-1, 0); with `inside` at (0, 1)
    // the dot product is -2, so it flips to (1, 0).
    if (glm::dot(normal, inside - section[i]) < 0) normal = -normal;
    for (float z : {zFrom, zTo}) {
      mesh.positions.push_back({section[i].x, section[i].y, z});
      mesh.normals.push_back({normal.x, normal.y, 0});
      mesh.uvs.push_back({z / repeat.x, along / repeat.y});
    }
  }
  for (std::uint32_t i = 0; i + 1 < section.size(); ++i) {
    const std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
    mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
  }
  engine::shapes::FixWinding(mesh);
  mesh.MarkChanged();
}

std::vector<glm::vec2> ArchSection(float radius, float wall, int steps) {
  std::vector<glm::vec2> section{{-radius, 0}};
  for (int i = 0; i <= steps; ++i) {
    // The angle falls from pi to 0 and `steps` must be at least 1. Radius 2, wall 1 and 4 steps
    // peak at (0, 3) when i is 2.
    const float a = 3.14159265f * (1.0f - static_cast<float>(i) / static_cast<float>(steps));
    section.push_back({radius * std::cos(a), wall + radius * std::sin(a)});
  }
  section.push_back({radius, 0});
  return section;
}

}  // namespace Zentri::RoomArt
