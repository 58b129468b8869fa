/*
 * Builds a new grid mesh, works out its normals and puts it on the object's renderer, once per
 * `Update` while `GENERATE_MESH` is on. The renderer is looked up or added on the first pass and
 * then kept.
 */
#include "debug/tools/grid_mesh_test.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "vr/rig/grid_generator.h"

namespace Zentri::Robot {

void RecalculateNormals(engine::Mesh& mesh) {
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0));
  // An incomplete triangle at the end is ignored: seven indices give the triangles at 0 and 3.
  // Adding to `i` rather than subtracting from the unsigned size also keeps an empty list from
  // wrapping round.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // Skips the whole triangle before any of its points is read.
    if (std::max({a, b, c}) >= mesh.positions.size()) continue;
    // The cross product's length is twice the triangle's area: larger faces weigh more.
    const glm::vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    for (auto index : {a, b, c}) mesh.normals[index] += face;
  }
  for (auto& normal : mesh.normals) {
    const float length = glm::length(normal);
    // A point in no triangle, or whose faces cancel out, has no direction; it gets straight up
    // instead of a division by zero.
    normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
  }
}

void GridMeshTest::Generate() {
  if (!_meshRenderer) {
    auto* renderer = gameObject.GetComponent<engine::MeshRenderer>();
    _meshRenderer = renderer ? *renderer : gameObject.AddComponent<engine::MeshRenderer>();
  }
  auto& world = engine::World::Current();
  auto mesh = Vorta::GridMeshGenerator::GetMesh(dimX, dimZ);
  mesh->uvs = Vorta::GridGenerator::GenerateUVs(dimX, dimZ);
  RecalculateNormals(*mesh);
  mesh->MarkChanged();
  // Each call makes another mesh, so the one it replaces is destroyed here; otherwise one would be
  // left behind every frame.
  if (auto* previous = _meshRenderer->mesh.Get()) world.DestroyAsset(*previous);
  _meshRenderer->mesh = mesh;
}

void GridMeshTest::Update() {
  if (GENERATE_MESH) Generate();
}

}  // namespace Zentri::Robot
