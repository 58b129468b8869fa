// Builds a camera-facing strip through points, the shape shared by trails and lines: two
// vertices per point, spread sideways across the view by the width there.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"

namespace engine {

class Mesh;

struct RibbonPoint {
  glm::vec3 position{0};  // world
  float along = 0;        // 0 at the start of the strip, 1 at its end
};

/// Fills `mesh` (clearing what it held) with the strip through `points`, in the local space of
/// `worldToLocal`, seen from `eye` (world). The width comes from `width` at each point's `along`
/// times `widthMultiplier`, the colour from `colour`. With `loop` the strip closes on itself.
/// Keeps the mesh's arrays, so that a warm mesh is rebuilt without allocating.
void BuildRibbon(const std::vector<RibbonPoint>& points, const glm::mat4& worldToLocal,
                 glm::vec3 eye, const AnimationCurve& width, float widthMultiplier,
                 const Gradient& colour, bool loop, Mesh& mesh);

/// Where effects look from: the main camera, or a point behind the origin without one.
glm::vec3 EyePosition();

}  // namespace engine
