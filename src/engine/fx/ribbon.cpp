/*
 * Makes the triangle strip that faces the viewer. BuildRibbon walks the points, finds a sideways
 * direction at each from its neighbours and the eye, and pushes a left and right vertex; a second
 * pass joins successive pairs into quads. Fewer than two points leave the mesh empty.
 */
#include "engine/fx/ribbon.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

glm::vec3 EyePosition() {
  if (const Camera* camera = Camera::Main()) return camera->transform.Position();
  return {0, 1.6f, -10};
}

void BuildRibbon(const std::vector<RibbonPoint>& points, const glm::mat4& worldToLocal,
                 glm::vec3 eye, const AnimationCurve& width, float widthMultiplier,
                 const Gradient& colour, bool loop, Mesh& mesh) {
  mesh.positions.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.normals.clear();
  mesh.indices.clear();
  const std::size_t n = points.size();
  if (n < 2) {
    mesh.MarkChanged();
    return;
  }
  const bool closed = loop && n > 2;
  glm::vec3 lastSide{1, 0, 0};
  // The extra pass at i == n revisits the first point of a closed strip with along set to 1.
  // Sharing the first pair instead would run the texture and colours backwards over the closing
  // segment.
  for (std::size_t i = 0; i <= n; ++i) {
    if (i == n && !closed) break;
    const std::size_t at = i % n;
    const glm::vec3 p = points[at].position;
    const glm::vec3 prev = at > 0 ? points[at - 1].position : closed ? points[n - 1].position : p;
    const glm::vec3 next = at + 1 < n ? points[at + 1].position : closed ? points[0].position : p;
    const glm::vec3 tangent = next - prev;
    // Perpendicular to both the strip and the line of sight, so the width lies across the view.
    // The tangent spans both neighbours; at the ends of an open strip the point itself replaces
    // the missing one.
    glm::vec3 side = glm::cross(tangent, eye - p);
    const float length = glm::length(side);
    // Seen end-on the strip has no side; keep the one before.
    side = length > 1e-7f ? side / length : lastSide;
    lastSide = side;
    const float along = i == n ? 1.0f : points[at].along;
    const float half = 0.5f * width.Evaluate(along) * widthMultiplier;
    const glm::vec4 tint = colour.Evaluate(along);
    mesh.positions.push_back(glm::vec3(worldToLocal * glm::vec4(p - side * half, 1)));
    mesh.positions.push_back(glm::vec3(worldToLocal * glm::vec4(p + side * half, 1)));
    mesh.uvs.push_back({along, 0});
    mesh.uvs.push_back({along, 1});
    mesh.colors.push_back(tint);
    mesh.colors.push_back(tint);
  }
  const auto pairs = static_cast<std::uint32_t>(mesh.positions.size() / 2);
  // Three pairs make two quads; the second, with a = 2, adds 2, 3, 4 and 3, 5, 4.
  for (std::uint32_t i = 0; i + 1 < pairs; ++i) {
    const std::uint32_t a = 2 * i;
    mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  mesh.MarkChanged();
}

}  // namespace engine
