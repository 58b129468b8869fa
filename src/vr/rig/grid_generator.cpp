/*
 * Builds points, texture coordinates and triangles as flat lists that agree on one numbering, with
 * x as the outer step and z as the inner. Both point lists come from the same walk, so entry n of
 * one belongs to entry n of the other, and the triangles refer to that order.
 */
#include "vr/rig/grid_generator.h"

#include <memory>

#include "engine/core/world.h"

namespace Vorta {
namespace {

template <class Point>
std::vector<Point> Lattice(int dimX, int dimZ, Point (*make)(float, float)) {
  std::vector<Point> out;
  // Without this a zero dimension would divide 0 by 0 below; the triangles stop on the same test,
  // so the mesh comes out empty.
  if (dimX <= 0 || dimZ <= 0) return out;
  out.reserve(static_cast<std::size_t>((dimX + 1) * (dimZ + 1)));
  for (int i = 0; i <= dimX; ++i) {
    for (int j = 0; j <= dimZ; ++j) {
      out.push_back(make(static_cast<float>(i) / static_cast<float>(dimX),
                         static_cast<float>(j) / static_cast<float>(dimZ)));
    }
  }
  return out;
}

}  // namespace

std::vector<glm::vec3> GridGenerator::GenerateVerts(int dimX, int dimZ) {
  return Lattice<glm::vec3>(dimX, dimZ, [](float x, float z) { return glm::vec3(x, 0, z); });
}

std::vector<glm::vec2> GridGenerator::GenerateUVs(int dimX, int dimZ) {
  return Lattice<glm::vec2>(dimX, dimZ, [](float x, float z) { return glm::vec2(x, z); });
}

std::vector<int> GridGenerator::GenerateTris(int dimX, int dimZ) {
  std::vector<int> out;
  if (dimX <= 0 || dimZ <= 0) return out;
  out.reserve(static_cast<std::size_t>(6 * dimX * dimZ));
  for (int i = 0; i < dimX; ++i) {
    for (int j = 0; j < dimZ; ++j) {
      // With dimZ 3, cell (1, 2) has v = 1 * 4 + 2 = 6 and gives 6, 7, 10 and 10, 7, 11; by the
      // right-hand rule both face +y.
      const int v = i * (dimZ + 1) + j;
      out.insert(out.end(), {v, v + 1, v + dimZ + 1, v + dimZ + 1, v + 1, v + dimZ + 2});
    }
  }
  return out;
}

engine::Ref<engine::Mesh> GridMeshGenerator::GetMesh(int dimX, int dimZ) {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  mesh->positions = GridGenerator::GenerateVerts(dimX, dimZ);
  for (int index : GridGenerator::GenerateTris(dimX, dimZ)) {
    mesh->indices.push_back(static_cast<std::uint32_t>(index));
  }
  mesh->MarkChanged();
  return mesh;
}

}  // namespace Vorta
