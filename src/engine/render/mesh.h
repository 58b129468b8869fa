// Geometry on the CPU side. Generated meshes (the shape kit, canvases, text) fill these arrays
// and call MarkChanged; the renderer uploads on the next draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
};

class Mesh : public Object {
 public:
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // empty, or one per position
  std::vector<glm::vec2> uvs;          // empty, or one per position
  std::vector<glm::vec4> colors;       // empty, or one per position; linear RGBA
  std::vector<glm::vec4> uvs2;         // empty, or one per position; free for materials (UI rects)
  std::vector<std::uint32_t> indices;  // triangles

  void Clear();
  /// Recomputes the bounds and tells the renderer the mesh changed.
  void MarkChanged();
  const Bounds& GetBounds() const { return bounds_; }
  std::uint64_t Version() const { return version_; }
  std::size_t TriangleCount() const { return indices.size() / 3; }

 private:
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
