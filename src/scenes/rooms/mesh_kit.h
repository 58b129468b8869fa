// Builds one vertex-coloured mesh out of the shape kit's parts, each placed and tinted, so that a
// locker or a bench is one mesh that static batching can merge with its neighbours.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Zentri {

class MeshKit {
 public:
  explicit MeshKit(engine::Mesh& into) : into_(into) { into_.Clear(); }

  /// Appends the shape that `fill` makes, turned by `euler` degrees, at `at`, in `color` (linear).
  void Add(const std::function<void(engine::Mesh&)>& fill, glm::vec3 at, glm::vec4 color,
           glm::vec3 euler = glm::vec3(0));
  void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color, glm::vec3 euler = glm::vec3(0));
  void Rounded(glm::vec3 center, glm::vec3 size, float radius, glm::vec4 color,
               glm::vec3 euler = glm::vec3(0));
  /// Upright along y, centred on `center` unless turned.
  void Cylinder(glm::vec3 center, float radius, float height, glm::vec4 color,
                glm::vec3 euler = glm::vec3(0), int segments = 16);
  /// Recomputes bounds and tells the renderer.
  void Finish() { into_.MarkChanged(); }

 private:
  engine::Mesh& into_;
};

}  // namespace Zentri
