/*
 * Activate and DeActivate change only the local z, so the panel keeps its x, its y and its active
 * flag.
 */
#include "ui/menu/bring_to_front.h"

#include "engine/core/game_object.h"

namespace Zentri {

void BringToFront::SetZ(float z) {
  glm::vec3 position = transform.LocalPosition();
  position.z = z;
  transform.SetLocalPosition(position);
}

void BringToFront::Activate() {
  SetZ(activeZ);
}

void BringToFront::DeActivate() {
  SetZ(kBehindZ);
}

void BringToFront::Start() {
  if (hideAtStart) gameObject.SetActive(false);
}

}  // namespace Zentri
