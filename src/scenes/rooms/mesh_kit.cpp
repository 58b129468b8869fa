/*
 * Gathers tinted primitives into one mesh: Box, Rounded and Cylinder each wrap a shape in a
 * function for Add, which builds it apart, colours it and appends it. Finish comes after the last
 * part.
 */
#include "scenes/rooms/mesh_kit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/shapes.h"

namespace Zentri {

void MeshKit::Add(const std::function<void(engine::Mesh&)>& fill, glm::vec3 at, glm::vec4 color,
                  glm::vec3 euler) {
  engine::Mesh part;
  fill(part);
  // Set after `fill`, since the number of colours comes from the positions it made.
  part.colors.assign(part.positions.size(), color);
  // Turns the part about its own origin, then moves it: with 90 degrees about z and `at` (0, 1,
  // 0), the point (1, 0, 0) ends at (0, 2, 0).
  const glm::mat4 model = glm::translate(glm::mat4(1), at) * glm::mat4_cast(engine::Euler(euler));
  engine::AppendTransformed(into_, part, model);
}

void MeshKit::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color, glm::vec3 euler) {
  Add([size](engine::Mesh& m) { engine::shapes::Box(m, size); }, center, color, euler);
}

void MeshKit::Rounded(glm::vec3 center, glm::vec3 size, float radius, glm::vec4 color,
                      glm::vec3 euler) {
  Add([=](engine::Mesh& m) { engine::shapes::RoundedBox(m, size, radius, 3); }, center, color,
      euler);
}

void MeshKit::Cylinder(glm::vec3 center, float radius, float height, glm::vec4 color,
                       glm::vec3 euler, int segments) {
  Add([=](engine::Mesh& m) { engine::shapes::Cylinder(m, radius, height, segments); }, center,
      color, euler);
}

}  // namespace Zentri
