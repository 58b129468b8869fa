/*
 * Places points in rings around an axis and joins them into a mesh. GetMesh takes its points from
 * GetRadialGrid, which asks GetRadialPosition for each, and its triangles from GenerateTris; both
 * get the same dimensions and must number the points alike.
 */
#include "rhythm/visuals/tube_mesh_generator.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "vr/rig/grid_generator.h"

namespace Zentri::Kordo {

// Both dimensions must be above zero, as they divide. Neither direction is normalised for the
// offsets, so the length of `startDir` scales the radius and that of `pivot` the tube's length.
// With dimX = 4, x = 1 turns by -90°.
glm::vec3 TubeMeshGenerator::GetRadialPosition(glm::vec3 center, int x, int z, int dimX, int dimZ,
                                               glm::vec3 startDir, glm::vec3 pivot, float radius,
                                               float length) {
  const float angle = glm::radians(-360.0f * static_cast<float>(x) / static_cast<float>(dimX));
  // A pivot near zero cannot be normalised, so the turn falls back to the z axis.
  const glm::vec3 axis = glm::length(pivot) > 1e-6f ? glm::normalize(pivot) : glm::vec3(0, 0, 1);
  const glm::vec3 around = glm::angleAxis(angle, axis) * startDir;
  return around * radius + pivot * (static_cast<float>(z) / static_cast<float>(dimZ)) * length +
         center;
}

std::vector<glm::vec3> TubeMeshGenerator::GetRadialGrid(int dimX, int dimZ, glm::vec3 startDir,
                                                        glm::vec3 pivot, float radius,
                                                        float length) {
  // The last column repeats the first, a full turn later, to close the tube: 10 by 24 segments
  // take 11 × 25 = 275 points.
  std::vector<glm::vec3> grid(static_cast<std::size_t>((dimX + 1) * (dimZ + 1)));
  for (int i = 0; i <= dimX; ++i) {
    for (int j = 0; j <= dimZ; ++j) {
      grid[static_cast<std::size_t>(i * (dimZ + 1) + j)] =
          GetRadialPosition(glm::vec3(0), i, j, dimX, dimZ, startDir, pivot, radius, length);
    }
  }
  return grid;
}

engine::Ref<engine::Mesh> TubeMeshGenerator::GetMesh(int dimX, int dimZ, glm::vec3 startDir,
                                                     glm::vec3 pivot, float radius, float length) {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  mesh->positions = GetRadialGrid(dimX, dimZ, startDir, pivot, radius, length);
  for (int index : Vorta::GridGenerator::GenerateTris(dimX, dimZ)) {
    mesh->indices.push_back(static_cast<std::uint32_t>(index));
  }
  mesh->MarkChanged();
  return mesh;
}

}  // namespace Zentri::Kordo
