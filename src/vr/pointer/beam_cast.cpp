/*
 * Asks the current world's physics for a hit and reduces it to the object struck and its distance,
 * or nullopt on a miss.
 */
#include "vr/pointer/beam_cast.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace Vorta {

std::optional<BeamHit> CastBeam(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
  auto& physics = engine::World::Current().GetService<engine::PhysicsWorld>();
  const auto hit = physics.Raycast(origin, direction, maxDistance);
  if (!hit) return std::nullopt;
  // Measured between the two points, so it does not rely on the length of `direction`.
  return BeamHit{&hit->collider->gameObject, glm::distance(origin, hit->point)};
}

}  // namespace Vorta
