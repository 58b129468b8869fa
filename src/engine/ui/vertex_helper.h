// The geometry a graphic hands to its canvas: vertices in the graphic's own rect space and the
// triangles between them. The canvas moves them into its own space and merges them into batches.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct UIVertex {
  glm::vec3 position{0};
  glm::vec4 color{1};  // linear RGBA
  glm::vec2 uv{0};
  glm::vec4 uv2{0};
};

class VertexHelper {
 public:
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint32_t AddVert(const UIVertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }
  /// Corners in the order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    const auto first = AddVert(bl);
    AddVert(tl);
    AddVert(tr);
    AddVert(br);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }
  bool Empty() const { return indices.empty(); }
};

}  // namespace engine
