// Tubes around an axis: the rings of points that the hint swooshes are bent from. Point (x, z)
// of a grid of dimX segments around and dimZ along sits at `startDir` turned by -360° x / dimX
// about `pivot`, times the radius, moved z / dimZ of `length` along the pivot.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace Zentri::Kordo {

class TubeMeshGenerator {
 public:
  static glm::vec3 GetRadialPosition(glm::vec3 center, int x, int z, int dimX, int dimZ,
                                     glm::vec3 startDir, glm::vec3 pivot, float radius,
                                     float length);
  /// (dimX + 1) × (dimZ + 1) points about the origin, point i × (dimZ + 1) + j for (i, j).
  static std::vector<glm::vec3> GetRadialGrid(int dimX, int dimZ, glm::vec3 startDir,
                                              glm::vec3 pivot, float radius, float length);
  /// A new mesh, owned by the world, with the grid's points and triangles.
  static engine::Ref<engine::Mesh> GetMesh(int dimX, int dimZ, glm::vec3 startDir, glm::vec3 pivot,
                                           float radius, float length);
};

}  // namespace Zentri::Kordo
