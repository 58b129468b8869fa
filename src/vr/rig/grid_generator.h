// Flat grid meshes on the unit square (y = 0), cut into dimX cells along x and dimZ along z; the
// hint and tube meshes of the glove hints bend them into shape.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace Vorta {

class GridGenerator {
 public:
  /// (dimX + 1) * (dimZ + 1) points; point i * (dimZ + 1) + j is at (i / dimX, 0, j / dimZ).
  static std::vector<glm::vec3> GenerateVerts(int dimX, int dimZ);
  /// Two triangles per cell, cells in the order of their first point.
  static std::vector<int> GenerateTris(int dimX, int dimZ);
  /// In the order of the points, (i / dimX, j / dimZ).
  static std::vector<glm::vec2> GenerateUVs(int dimX, int dimZ);
};

class GridMeshGenerator {
 public:
  /// A new mesh, owned by the world, with the grid's points and triangles and nothing else.
  static engine::Ref<engine::Mesh> GetMesh(int dimX, int dimZ);
};

}  // namespace Vorta
