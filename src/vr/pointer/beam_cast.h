// The laser beam's physics query, kept apart from the canvas code: what the beam would stop on.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace Vorta {

struct BeamHit {
  engine::GameObject* object = nullptr;
  float distance = 0;
};

/// The first collider along the ray within `maxDistance`, on every layer.
std::optional<BeamHit> CastBeam(glm::vec3 origin, glm::vec3 direction, float maxDistance);

}  // namespace Vorta
