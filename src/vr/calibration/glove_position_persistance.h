// Keeps a boxing glove at the pose the player chose for it on the controller: read from the
// profile when the glove is enabled, applied again each frame while the glove hangs on its hand,
// and stored when the player lets go of it during adjustment.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Vorta {

class GlovePositionPersistance : public engine::Component {
 public:
  glm::vec3 offset{0};
  glm::vec3 lea{0};

  /// Gloves whose object name contains "Right" are the right hand's; every other is the left's.
  bool IsRightHand() const;

  /// Takes the glove's local pose (offset clamped, angles as they are) into the profile.
  void StorePosition();

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine SetOffsets();
};

}  // namespace Vorta
