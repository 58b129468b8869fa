// How loud a positioned sound is in each ear: quieter with distance from the listener, and
// leaning to the side it comes from.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct StereoGain {
  float left = 1;
  float right = 1;
};

/// Full level within `minDistance`, then falling as minDistance / distance, held from
/// `maxDistance` on. A sound straight ahead, behind, above or below is equal in both ears; one
/// to the listener's right is heard in the right ear only.
StereoGain SpatialGain(glm::vec3 source, glm::vec3 listener, glm::quat listenerRotation,
                       float minDistance, float maxDistance);

/// Between flat (0) and fully positioned (1).
StereoGain Blend(StereoGain spatial, float spatialBlend);

}  // namespace engine
