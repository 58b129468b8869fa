/*
 * Turns a source position and the listener's pose into two ear gains, and fades such a pair
 * towards flat.
 */
#include "engine/audio/spatial_gain.h"

#include <algorithm>

namespace engine {

StereoGain SpatialGain(glm::vec3 source, glm::vec3 listener, glm::quat listenerRotation,
                       float minDistance, float maxDistance) {
  const glm::vec3 local = glm::inverse(listenerRotation) * (source - listener);
  const float distance = glm::length(local);
  // The floor keeps the division below finite when `minDistance` is 0.
  const float nearest = std::max(minDistance, 1e-4f);
  const float held = std::clamp(distance, nearest, std::max(nearest, maxDistance));
  const float attenuation = nearest / held;
  const float pan = distance > 1e-6f ? std::clamp(local.x / distance, -1.0f, 1.0f) : 0.0f;
  // With a minimum of 1, a maximum of 10 and local (3, 0, 4), attenuation is 0.2 and pan 0.6,
  // giving left 0.08, right 0.2.
  return {attenuation * std::min(1.0f, 1.0f - pan), attenuation * std::min(1.0f, 1.0f + pan)};
}

StereoGain Blend(StereoGain spatial, float spatialBlend) {
  const float b = std::clamp(spatialBlend, 0.0f, 1.0f);
  return {1.0f + (spatial.left - 1.0f) * b, 1.0f + (spatial.right - 1.0f) * b};
}

}  // namespace engine
