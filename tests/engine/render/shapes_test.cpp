// The shape kit: every shape is whole (one normal and uv per position, indices in range), the
// size it was asked for, and faces outwards with the winding the renderer culls by.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/shapes.h"

namespace engine {
namespace {

// One row of the table below. `make` fills an empty mesh, and `size` is the full extent along x, y
// and z, not the half extent.
struct ShapeCase {
  std::string name;
  std::function<void(Mesh&)> make;
  glm::vec3 size;
  bool closed;  // normals point away from the centre
};

class ShapeKit : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeKit, IsWholeSizedAndFacesOutwards) {
  const ShapeCase& shape = GetParam();
  Mesh mesh;
  shape.make(mesh);
  ASSERT_GT(mesh.TriangleCount(), 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  // These checks are fatal because the loops below index positions and normals without looking at
  // the bounds.
  for (auto index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
  const Bounds& bounds = mesh.GetBounds();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(bounds.Size()[axis], shape.size[axis], 1e-3f);

  const glm::vec3 centre = bounds.Center();
  int inward = 0;
  int misturned = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]];
    const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
    // The cross product points to the side from which a, b, c run counter-clockwise. Its length is
    // twice the triangle's area, so a collapsed triangle has no direction to test.
    const glm::vec3 face = glm::cross(b - a, c - a);
    if (glm::length(face) < 1e-9f) continue;  // poles and axis points
    // One corner's normal is enough here, since only the sign of the dot product counts.
    const glm::vec3 normal = mesh.normals[mesh.indices[i]];
    if (glm::dot(face, normal) < 0) ++misturned;
    // The vector from the middle of the bounds to the middle of the triangle stands in for
    // outwards. That holds only for shapes without a hole or open side, hence the flag.
    if (shape.closed && glm::dot(face, (a + b + c) / 3.0f - centre) < 0) ++inward;
  }
  EXPECT_EQ(misturned, 0);
  EXPECT_EQ(inward, 0);
}

const ShapeCase kShapes[] = {
    {"Quad", [](Mesh& m) { shapes::Quad(m, {2, 1}); }, {2, 1, 0}, false},
    {"Plane", [](Mesh& m) { shapes::Plane(m, {3, 4}, 3); }, {3, 0, 4}, false},
    {"Box", [](Mesh& m) { shapes::Box(m, {1, 2, 3}); }, {1, 2, 3}, true},
    {"RoundedBox",
     [](Mesh& m) { shapes::RoundedBox(m, {1, 0.5f, 2}, 0.1f, 3); },
     {1, 0.5f, 2},
     true},
    {"RoundedBoxRadiusTooLarge",
     [](Mesh& m) { shapes::RoundedBox(m, {1, 0.4f, 1}, 5, 3); },
     {1, 0.4f, 1},
     true},
    {"Sphere", [](Mesh& m) { shapes::Sphere(m, 0.5f); }, {1, 1, 1}, true},
    {"Cylinder", [](Mesh& m) { shapes::Cylinder(m, 0.5f, 2, 32); }, {1, 2, 1}, true},
    {"Capsule", [](Mesh& m) { shapes::Capsule(m, 0.25f, 2, 32); }, {0.5f, 2, 0.5f}, true},
    {"Torus", [](Mesh& m) { shapes::Torus(m, 1, 0.25f, 64, 16); }, {2.5f, 0.5f, 2.5f}, false},
    {"Lathe",
     [](Mesh& m) { shapes::Lathe(m, {{0, 0}, {1, 0}, {0.5f, 1}, {0, 1}}, 64); },
     {2, 1, 2},
     true},
    {"Tube",
     [](Mesh& m) { shapes::Tube(m, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0.1f, 0.2f}, 16); },
     {0.4f, 2, 0.4f},
     true},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeKit, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return info.param.name; });

TEST(ShapeKit, TorusNormalsPointAwayFromItsRing) {
  Mesh mesh;
  shapes::Torus(mesh, 1, 0.25f, 32, 12);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    // Dropping y and normalising gives the nearest point of the ring only because the ring's
    // radius is 1. For p = (0.75, 0, 0) it is (1, 0, 0), so the normal there has to point towards
    // the axis.
    const glm::vec3 ring = glm::normalize(glm::vec3(p.x, 0, p.z));
    EXPECT_GT(glm::dot(mesh.normals[i], p - ring), 0) << i;
  }
}

}  // namespace
}  // namespace engine
