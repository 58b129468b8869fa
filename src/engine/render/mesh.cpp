/*
 * Empties a mesh or recomputes its bounds, raising the version either way.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  uvs2.clear();
  indices.clear();
  MarkChanged();
}

void Mesh::MarkChanged() {
  ++version_;
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  // Seeded from a real vertex, so the origin does not stretch the box.
  bounds_.min = bounds_.max = positions.front();
  for (const auto& p : positions) {
    bounds_.min = glm::min(bounds_.min, p);
    bounds_.max = glm::max(bounds_.max, p);
  }
}

}  // namespace engine
