/*
 * Fills a Mesh with basic shapes, replacing what it held. A builder clears the mesh, adds vertices
 * in grids and ends with Finish, which turns the triangles to agree with the normals and marks the
 * mesh changed. Cylinder, Capsule and Torus only compute a profile and leave the rest to Lathe.
 * Since facing follows from the normals, a new shape needs correct outward normals but can ignore
 * the order of its corners.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::shapes {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Keeps the three arrays equally long, which FixWinding depends on, and returns the new vertex's
// index.
std::uint32_t AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

/// Two triangles for a grid cell; FixWinding settles their facing.
void AddCell(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

/// A grid of (columns + 1) x (rows + 1) vertices from `at(column, row)`, joined into cells.
template <class F>
void AddGrid(Mesh& mesh, int columns, int rows, F at) {
  // Indices count from here, so several grids can share a mesh, as the six faces of Box do. `at`
  // must add exactly one vertex per call, or the cells join the wrong ones.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) at(column, row);
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 2 columns the stride is 3, and the second cell of the first row has a = 1 and joins
      // vertices 1, 2, 5 and 4.
      const std::uint32_t a = first + row * stride + column;
      AddCell(mesh, a, a + 1, a + stride + 1, a + stride);
    }
  }
}

void Finish(Mesh& mesh) {
  FixWinding(mesh);
  mesh.MarkChanged();
}

// Colours and second uvs go too, though no shape here fills them: old ones would no longer match
// the new vertices.
void Reset(Mesh& mesh) {
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.uvs2.clear();
  mesh.indices.clear();
}

/// The six faces of a box: normal axis, and the two axes across it.
struct Face {
  int axis;
  float sign;
  int u;
  int v;
};
// Axes 0, 1 and 2 are x, y and z; the first entry is the +x face, with u along z and v along y.
// Opposite faces share u and v, so one of each pair comes out wound the wrong way until
// FixWinding.
constexpr Face kFaces[] = {{0, 1, 2, 1},  {0, -1, 2, 1}, {1, 1, 0, 2},
                           {1, -1, 0, 2}, {2, 1, 0, 1},  {2, -1, 0, 1}};

}  // namespace

// Swaps two corners of a triangle whose cross product points against the sum of its corners'
// normals. Quad's first triangle has a cross product along +z while its normals point to -z, so a,
// b, c becomes a, c, b. Triangles without area give 0 and stay as they are, as does a mesh without
// one normal per vertex.
void FixWinding(Mesh& mesh) {
  if (mesh.normals.size() != mesh.positions.size()) return;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto a = mesh.indices[i];
    const auto b = mesh.indices[i + 1];
    const auto c = mesh.indices[i + 2];
    const glm::vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(face, normal) < 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

void Quad(Mesh& mesh, glm::vec2 size) {
  Reset(mesh);
  AddGrid(mesh, 1, 1, [&](int column, int row) {
    AddVertex(mesh, {(column - 0.5f) * size.x, (row - 0.5f) * size.y, 0}, {0, 0, -1},
              {column, row});
  });
  Finish(mesh);
}

// Lies flat at y = 0 facing up; fewer than one cell counts as one.
void Plane(Mesh& mesh, glm::vec2 size, int cells) {
  Reset(mesh);
  cells = std::max(cells, 1);
  AddGrid(mesh, cells, cells, [&](int column, int row) {
    const glm::vec2 t = glm::vec2(column, row) / static_cast<float>(cells);
    AddVertex(mesh, {(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, t);
  });
  Finish(mesh);
}

void Box(Mesh& mesh, glm::vec3 size) {
  Reset(mesh);
  const glm::vec3 half = size * 0.5f;
  // Each face gets its own four vertices, 24 in all, so that the edges stay sharp and each face
  // shows the whole texture.
  for (const Face& face : kFaces) {
    AddGrid(mesh, 1, 1, [&](int column, int row) {
      glm::vec3 p(0);
      glm::vec3 n(0);
      p[face.axis] = face.sign * half[face.axis];
      n[face.axis] = face.sign;
      p[face.u] = (column - 0.5f) * size[face.u];
      p[face.v] = (row - 0.5f) * size[face.v];
      AddVertex(mesh, p, n, {column, row});
    });
  }
  Finish(mesh);
}

void RoundedBox(Mesh& mesh, glm::vec3 size, float radius, int segments) {
  const glm::vec3 half = size * 0.5f;
  // The radius cannot exceed the smallest half side, where the opposite arcs meet and the flat
  // part vanishes.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  if (radius <= 0 || segments < 1) return Box(mesh, size);
  Reset(mesh);
  // Along each axis: a quarter arc up to the flat part, then one from it to the far side.
  auto samples = [&](float h) {
    std::vector<float> out;
    for (int k = 0; k <= segments; ++k) {
      // The cosine packs the samples closer towards the outer side. For h = 1, radius 0.25 and one
      // segment the two loops give -1, -0.75, 0.75 and 1.
      out.push_back(-(h - radius) - radius * std::cos(k * kTau / 4 / segments));
    }
    for (int k = segments; k >= 0; --k) {
      out.push_back((h - radius) + radius * std::cos(k * kTau / 4 / segments));
    }
    return out;
  };
  const std::vector<float> axes[3] = {samples(half.x), samples(half.y), samples(half.z)};
  const glm::vec3 inner = half - radius;
  for (const Face& face : kFaces) {
    const auto& us = axes[face.u];
    const auto& vs = axes[face.v];
    const int count = static_cast<int>(us.size()) - 1;
    AddGrid(mesh, count, count, [&](int column, int row) {
      glm::vec3 p(0);
      p[face.axis] = face.sign * half[face.axis];
      p[face.u] = us[column];
      p[face.v] = vs[row];
      // The nearest point of the inner box, which is smaller by the radius on each side. Stepping
      // out from it by the radius rounds edges and corners and leaves the flat parts flat. p lies
      // on the outer face, so p - core is never zero and can be normalized.
      const glm::vec3 core = glm::clamp(p, -inner, inner);
      const glm::vec3 n = glm::normalize(p - core);
      const glm::vec2 uv((p[face.u] / size[face.u]) + 0.5f, (p[face.v] / size[face.v]) + 0.5f);
      AddVertex(mesh, core + n * radius, n, uv);
    });
  }
  Finish(mesh);
}

void Sphere(Mesh& mesh, float radius, int segments, int rings) {
  Reset(mesh);
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // Row 0 is the bottom pole and the last row the top. The first and last columns share positions
  // but have u = 0 and u = 1, so the texture closes without running backwards. At the poles a
  // whole row falls on one point, leaving some triangles without area.
  AddGrid(mesh, segments, rings, [&](int column, int row) {
    const float theta = kTau * column / segments;
    const float phi = std::numbers::pi_v<float> * row / rings;
    const glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi),
                      std::sin(phi) * std::sin(theta));
    AddVertex(mesh, n * radius, n,
              {static_cast<float>(column) / segments, static_cast<float>(row) / rings});
  });
  Finish(mesh);
}

// Turns a profile about the y axis, x being the distance from the axis and y the height. The
// profile must run upwards along its outer side: a tangent of (0, 1) gives the normal (1, 0), away
// from the axis. With fewer than two points the mesh is left empty.
void Lathe(Mesh& mesh, const std::vector<glm::vec2>& profile, int segments) {
  Reset(mesh);
  const int count = static_cast<int>(profile.size());
  if (count < 2) return mesh.MarkChanged();
  segments = std::max(segments, 3);
  // Outward normals of the profile; a repeated point takes the side it belongs to.
  std::vector<glm::vec2> normals(count);
  std::vector<float> lengths(count, 0);
  for (int i = 0; i < count; ++i) {
    // Repeating a point makes a sharp edge. In Cylinder the first {radius, -h} looks back along
    // the base and gets the normal (0, -1); the second looks up the wall and gets (1, 0).
    const bool sameAsPrevious = i > 0 && profile[i] == profile[i - 1];
    const bool sameAsNext = i + 1 < count && profile[i] == profile[i + 1];
    const glm::vec2 from = i == 0 || sameAsPrevious ? profile[i] : profile[i - 1];
    const glm::vec2 to = i + 1 == count || sameAsNext ? profile[i] : profile[i + 1];
    glm::vec2 tangent = to - from;
    // Neighbours that coincide give no direction; this fallback yields the normal (1, 0) and
    // spares normalize a zero vector.
    if (glm::length(tangent) < 1e-9f) tangent = {0, 1};
    normals[i] = glm::normalize(glm::vec2(tangent.y, -tangent.x));
    // Texture v follows the length along the profile, so it is not stretched where points lie far
    // apart.
    if (i > 0) lengths[i] = lengths[i - 1] + glm::length(profile[i] - profile[i - 1]);
  }
  const float total = std::max(lengths.back(), 1e-6f);
  AddGrid(mesh, segments, count - 1, [&](int column, int row) {
    const float angle = kTau * column / segments;
    const glm::vec3 radial(std::cos(angle), 0, std::sin(angle));
    const glm::vec2 p = profile[row];
    const glm::vec2 n = normals[row];
    AddVertex(mesh, radial * p.x + glm::vec3(0, p.y, 0), radial * n.x + glm::vec3(0, n.y, 0),
              {static_cast<float>(column) / segments, lengths[row] / total});
  });
  Finish(mesh);
}

void Cylinder(Mesh& mesh, float radius, float height, int segments) {
  const float h = height * 0.5f;
  Lathe(mesh, {{0, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0, h}}, segments);
}

void Capsule(Mesh& mesh, float radius, float height, int segments) {
  // Height includes both caps: radius 0.5 and height 2 leave a straight part from -0.5 to 0.5. A
  // height below twice the radius gives a sphere of that radius, taller than asked.
  const float straight = std::max(height * 0.5f - radius, 0.0f);
  std::vector<glm::vec2> profile;
  const int steps = std::max(segments / 4, 2);
  for (int k = 0; k <= steps; ++k) {
    const float a = kTau / 4 * k / steps;
    profile.push_back({radius * std::sin(a), -straight - radius * std::cos(a)});
  }
  for (int k = 0; k <= steps; ++k) {
    const float a = kTau / 4 * k / steps;
    profile.push_back({radius * std::cos(a), straight + radius * std::sin(a)});
  }
  Lathe(mesh, profile, segments);
}

void Torus(Mesh& mesh, float majorRadius, float minorRadius, int segments, int sides) {
  std::vector<glm::vec2> profile;
  sides = std::max(sides, 3);
  for (int k = 0; k <= sides; ++k) {
    // Starts at the underside and passes the outer rim first, the direction Lathe needs for
    // outward normals.
    const float a = -kTau / 4 + kTau * k / sides;
    profile.push_back({majorRadius + minorRadius * std::cos(a), minorRadius * std::sin(a)});
  }
  Lathe(mesh, profile, segments);
}

// Sweeps a circle along the path and closes both ends. If there are fewer radii than points, the
// last radius serves for the rest; a path under two points or an empty radius list leaves the mesh
// empty.
void Tube(Mesh& mesh, const std::vector<glm::vec3>& path, const std::vector<float>& radii,
          int sides) {
  Reset(mesh);
  const int count = static_cast<int>(path.size());
  if (count < 2 || radii.empty()) return mesh.MarkChanged();
  sides = std::max(sides, 3);
  auto radiusAt = [&](int i) { return radii[std::min<std::size_t>(i, radii.size() - 1)]; };
  std::vector<glm::vec3> tangents(count);
  for (int i = 0; i < count; ++i) {
    // Inner points take the direction between their two neighbours, which halves the bend at a
    // corner; the ends have one neighbour and use that segment.
    const glm::vec3 d = path[std::min(i + 1, count - 1)] - path[std::max(i - 1, 0)];
    tangents[i] = glm::length(d) > 1e-9f ? glm::normalize(d) : glm::vec3(0, 0, 1);
  }
  // Frames carried along the path without twisting.
  std::vector<glm::vec3> normals(count);
  // The seed must not be parallel to the first tangent, or the cross products below would be zero;
  // a nearly vertical start therefore takes x.
  glm::vec3 seed = std::abs(tangents[0].y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  normals[0] = glm::normalize(glm::cross(glm::cross(tangents[0], seed), tangents[0]));
  for (int i = 1; i < count; ++i) {
    // Removes from the previous normal the part along the new tangent, so the ring turns only as
    // far as the path bends. If nothing is left, the previous normal is kept.
    const glm::vec3 n = normals[i - 1] - tangents[i] * glm::dot(normals[i - 1], tangents[i]);
    normals[i] = glm::length(n) > 1e-6f ? glm::normalize(n) : normals[i - 1];
  }
  std::vector<float> lengths(count, 0);
  for (int i = 1; i < count; ++i) lengths[i] = lengths[i - 1] + glm::distance(path[i], path[i - 1]);
  const float total = std::max(lengths.back(), 1e-6f);
  AddGrid(mesh, sides, count - 1, [&](int column, int row) {
    const float angle = kTau * column / sides;
    const glm::vec3 binormal = glm::cross(tangents[row], normals[row]);
    const glm::vec3 n = normals[row] * std::cos(angle) + binormal * std::sin(angle);
    AddVertex(mesh, path[row] + n * radiusAt(row), n,
              {static_cast<float>(column) / sides, lengths[row] / total});
  });
  for (int end : {0, count - 1}) {
    const glm::vec3 n = end == 0 ? -tangents[0] : tangents[end];
    // The caps have their own vertices, as their normals point along the path and not outwards
    // like the wall's.
    const std::uint32_t centre = AddVertex(mesh, path[end], n, {0.5f, 0.5f});
    const auto rim = static_cast<std::uint32_t>(mesh.positions.size());
    for (int column = 0; column <= sides; ++column) {
      const float angle = kTau * column / sides;
      const glm::vec3 binormal = glm::cross(tangents[end], normals[end]);
      const glm::vec3 offset = normals[end] * std::cos(angle) + binormal * std::sin(angle);
      AddVertex(mesh, path[end] + offset * radiusAt(end), n,
                {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (int column = 0; column < sides; ++column) {
      // The rim holds sides + 1 vertices with the first place repeated, so column + 1 needs no
      // wrapping. Both fans use the same order, and FixWinding turns the one that faces inwards.
      mesh.indices.insert(mesh.indices.end(), {centre, rim + column, rim + column + 1});
    }
  }
  Finish(mesh);
}

}  // namespace engine::shapes
