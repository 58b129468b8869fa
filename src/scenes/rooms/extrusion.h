// Surfaces swept along z from a cross-section: a tunnel's vault, an arena's curved walls. The
// section is a line of (x, y) points; the surface faces the side `inside` lies on, and its uvs
// repeat a texture every `repeat` metres (along z, then along the section).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Zentri::RoomArt {

void Extrude(engine::Mesh& mesh, const std::vector<glm::vec2>& section, float zFrom, float zTo,
             glm::vec2 inside, glm::vec2 repeat);

/// A section that rises straight from the floor for `wall` metres on each side of x = 0, then
/// arches over in a half circle of `radius`, in `steps` pieces.
std::vector<glm::vec2> ArchSection(float radius, float wall, int steps);

}  // namespace Zentri::RoomArt
