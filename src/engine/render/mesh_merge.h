// Static batching's rule: many meshes placed in the world become one, so that a room of
// benches and tiles costs one draw per material.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

/// Appends `part` placed by `model` to `into`, filling attributes one side lacks with defaults
/// (normal up, uv zero, colour white) so that the two line up. Does not MarkChanged.
void AppendTransformed(Mesh& into, const Mesh& part, const glm::mat4& model);

}  // namespace engine
