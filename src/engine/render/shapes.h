// The kit of generated shapes that gloves, cues, lockers and rings are built from. Each fills a
// mesh (replacing what it held) with positions, normals and uvs, centred on the origin unless
// said otherwise, its front faces wound clockwise as the renderer expects, and marks it changed.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine::shapes {

/// A square of `size` in the xy plane facing -z (towards a camera in front of it).
void Quad(Mesh& mesh, glm::vec2 size = {1, 1});
/// A floor of `size` in the xz plane facing up, cut into `cells` squares along each side.
void Plane(Mesh& mesh, glm::vec2 size = {1, 1}, int cells = 1);
void Box(Mesh& mesh, glm::vec3 size = {1, 1, 1});
/// A box whose edges and corners are rounded by `radius` in `segments` steps.
void RoundedBox(Mesh& mesh, glm::vec3 size, float radius, int segments = 4);
void Sphere(Mesh& mesh, float radius = 0.5f, int segments = 24, int rings = 16);
/// Upright along y, with caps.
void Cylinder(Mesh& mesh, float radius = 0.5f, float height = 1, int segments = 24);
/// Upright along y; `height` is the full length, hemispheres included.
void Capsule(Mesh& mesh, float radius = 0.5f, float height = 2, int segments = 24);
/// Lying in the xz plane around y.
void Torus(Mesh& mesh, float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32,
           int sides = 16);
/// A profile of (distance from the axis, height) points from bottom to top, turned about y.
/// A point given twice makes a sharp edge there.
void Lathe(Mesh& mesh, const std::vector<glm::vec2>& profile, int segments = 24);
/// A tube along `path` with a radius per point (the last radius repeats for missing ones),
/// closed at both ends.
void Tube(Mesh& mesh, const std::vector<glm::vec3>& path, const std::vector<float>& radii,
          int sides = 12);

/// Turns every triangle so that its winding agrees with its vertex normals.
void FixWinding(Mesh& mesh);

}  // namespace engine::shapes
