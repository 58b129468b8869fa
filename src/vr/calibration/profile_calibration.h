// The calibration values of the current profile: where each glove sits on its controller, the
// grip angle, the audio latency, the player's height and the room offset. The profiles floor owns
// the profile; it points `current` at that profile's values and listens to `onChanged` to mark the
// account for saving, so an adjustment is never lost on quitting.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Vorta {

struct ProfileCalibration {
  glm::vec3 leftController_offset{0};  // metres, in the hand anchor's space
  glm::vec3 leftController_lea{0};     // degrees, local Euler angles
  glm::vec3 rightController_offset{0};
  glm::vec3 rightController_lea{0};
  int boxingGripAngle = 0;  // degrees
  float audioLatency = 0;   // seconds, whole milliseconds
  int heightCm = 0;
  glm::vec3 roomOffset{0};  // metres; y stays 0

  /// The values of the current profile; null until there is one.
  static inline engine::Static<ProfileCalibration*> current;
  /// Raised after a stored value changed; the account is then due to be saved.
  static inline engine::Static<engine::Event<>> onChanged;
  /// Raised when another profile became current (its values are in `current`).
  static inline engine::Static<engine::Event<>> onProfileChanged;

  /// Raises `onChanged`.
  static void MarkDirty() { onChanged->Invoke(); }
};

/// Each axis of a glove offset kept within 0.2 m of the hand.
inline glm::vec3 ClampGloveOffset(glm::vec3 offset) {
  return glm::clamp(offset, glm::vec3(-0.2f), glm::vec3(0.2f));
}

}  // namespace Vorta
