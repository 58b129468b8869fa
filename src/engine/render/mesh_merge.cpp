/*
 * Appends one mesh to another in the destination's space: existing attributes are padded, the
 * part's vertices are transformed and pushed, then its indices are shifted past the vertices
 * already there.
 */
#include "engine/render/mesh_merge.h"

namespace engine {
namespace {

template <class T>
void Pad(std::vector<T>& values, std::size_t count, T fallback) {
  // Only grows, so an array that is already long enough keeps its values.
  if (values.size() < count) values.resize(count, fallback);
}

}  // namespace

void AppendTransformed(Mesh& into, const Mesh& part, const glm::mat4& model) {
  const std::size_t base = into.positions.size();
  const std::size_t count = part.positions.size();
  // Pad what is there so that every array stays one per position.
  Pad(into.normals, base, glm::vec3(0, 1, 0));
  Pad(into.uvs, base, glm::vec2(0));
  Pad(into.colors, base, glm::vec4(1));
  Pad(into.uvs2, base, glm::vec4(0));
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  for (std::size_t i = 0; i < count; ++i) {
    into.positions.push_back(glm::vec3(model * glm::vec4(part.positions[i], 1)));
    const glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0);
    into.normals.push_back(glm::normalize(normalMatrix * n));
    into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0));
    into.colors.push_back(i < part.colors.size() ? part.colors[i] : glm::vec4(1));
    into.uvs2.push_back(i < part.uvs2.size() ? part.uvs2[i] : glm::vec4(0));
  }
  // A mirrored placement turns its triangles inside out; swap them back.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const auto a = part.indices[i];
    auto b = part.indices[i + 1];
    auto c = part.indices[i + 2];
    // Checked against the part's own count, before shifting; a triangle naming a missing vertex is
    // dropped whole.
    if (a >= count || b >= count || c >= count) continue;
    if (mirrored) std::swap(b, c);
    // With 4 vertices already in place, triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when
    // mirrored.
    into.indices.insert(into.indices.end(),
                        {static_cast<std::uint32_t>(base + a), static_cast<std::uint32_t>(base + b),
                         static_cast<std::uint32_t>(base + c)});
  }
}

}  // namespace engine
