/*
 * Holds a body's wanted position and turn until the physics step calls ApplyMove, which writes
 * them to the transform. Until then Position and Rotation report the old pose, and a repeated call
 * replaces its target.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

glm::vec3 Rigidbody::Position() const {
  return transform.Position();
}

glm::quat Rigidbody::Rotation() const {
  return transform.Rotation();
}

void Rigidbody::MovePosition(glm::vec3 position) {
  // Only the first request since the last ApplyMove queues the body, so both targets share one
  // entry.
  if (!targetPosition_ && !targetRotation_)
    World::Current().GetService<PhysicsWorld>().RequestMove(*this);
  targetPosition_ = position;
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  if (!targetPosition_ && !targetRotation_)
    World::Current().GetService<PhysicsWorld>().RequestMove(*this);
  targetRotation_ = rotation;
}

void Rigidbody::ApplyMove() {
  if (targetPosition_) transform.SetPosition(*targetPosition_);
  if (targetRotation_) transform.SetRotation(*targetRotation_);
  targetPosition_.reset();
  targetRotation_.reset();
}

}  // namespace engine
