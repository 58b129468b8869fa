/*
 * Builds the swoosh as a grid of vertices wrapped around a spline and reveals it through vertex
 * colours. GenerateMesh places rings of dimX + 1 points at dimZ + 1 steps along the path, then
 * calls SetMask to apply the stored mask to the new mesh. SetMask can run alone afterwards, as it
 * rewrites colours and leaves the shape untouched. Both rely on the same vertex order, and dimX
 * and dimZ must stay as they were when the mesh was built.
 */
#include "rhythm/visuals/hint_mesh_maker.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "rhythm/visuals/tube_mesh_generator.h"
#include "vr/rig/grid_generator.h"

namespace Zentri::Kordo {

namespace {
// How much of the length the revealed end fades over.
constexpr float kMaskSoftness = 0.12f;
}  // namespace

engine::MeshRenderer& HintMeshMaker::meshRenderer() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  return renderer ? *renderer : gameObject.AddComponent<engine::MeshRenderer>();
}

void HintMeshMaker::Awake() {
  // A mesh already assigned to the renderer is kept.
  if (!meshRenderer().mesh) GenerateMesh();
}

void HintMeshMaker::GenerateMesh() {
  auto& renderer = meshRenderer();
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  mesh->positions.resize(static_cast<std::size_t>((dimX + 1) * (dimZ + 1)));
  for (int j = 0; j <= dimZ; ++j) {
    // Runs from 0 to 1 inclusive, so dimZ must be at least 1.
    const float s = static_cast<float>(j) / static_cast<float>(dimZ);
    const glm::vec3 centre = modifierSpline.GetPoint(s);
    const glm::vec3 direction = modifierSpline.GetDirection(s);
    glm::vec3 start = glm::cross(direction, glm::vec3(1, 0, 0));
    // A path that runs sideways (a hook's) has no cross with the right axis: take up instead.
    if (glm::length(start) < 1e-4f) start = glm::cross(direction, glm::vec3(0, 1, 0));
    if (glm::length(start) > 1e-6f) start = glm::normalize(start);
    const float radius = edgeCurve.Evaluate(s);
    for (int i = 0; i <= dimX; ++i) {
      // The index along the tube runs fastest: with dimZ = 50, i = 2 and j = 3 land at 2 * 51 + 3
      // = 105. SetMask has to index the same way.
      mesh->positions[static_cast<std::size_t>(i * (dimZ + 1) + j)] =
          TubeMeshGenerator::GetRadialPosition(centre, i, j, dimX, dimZ, start, direction, radius,
                                               0);
    }
  }
  for (int index : Vorta::GridGenerator::GenerateTris(dimX, dimZ)) {
    mesh->indices.push_back(static_cast<std::uint32_t>(index));
  }
  mesh->uvs = Vorta::GridGenerator::GenerateUVs(dimX, dimZ);
  // One colour per vertex; SetMask skips meshes whose counts differ.
  mesh->colors.assign(mesh->positions.size(), glm::vec4(1));
  mesh->normals.assign(mesh->positions.size(), glm::vec3(0, 0, 1));
  mesh->MarkChanged();
  renderer.mesh = mesh;
  // Must follow the assignment above, since SetMask reaches the mesh through the renderer.
  SetMask(mask_);
}

void HintMeshMaker::SetMask(float mask) {
  mask_ = mask;
  auto& renderer = meshRenderer();
  if (renderer.material) renderer.OwnMaterial().SetFloat("_Mask", mask);
  auto* mesh = renderer.mesh.Get();
  if (!mesh || mesh->colors.size() != mesh->positions.size()) return;
  for (int j = 0; j <= dimZ; ++j) {
    const float s = static_cast<float>(j) / static_cast<float>(dimZ);
    // At mask 0.5 the tube is whole up to s = 0.5, half shown at 0.56 and gone from 0.62. Zero is
    // a case of its own, because the formula would still show the start of the tube.
    const float shown = mask <= 0 ? 0.0f : std::clamp((mask - s) / kMaskSoftness + 1, 0.0f, 1.0f);
    for (int i = 0; i <= dimX; ++i) {
      mesh->colors[static_cast<std::size_t>(i * (dimZ + 1) + j)] = glm::vec4(shown);
    }
  }
  mesh->MarkChanged();
}

}  // namespace Zentri::Kordo
