/*
 * Samples a cube until a point lands in the unit ball, and scales such a point to length one for
 * directions.
 */
#include "engine/core/random.h"

namespace engine {

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    const float length = glm::length(p);
    if (length > 1e-4f) return p / length;
  }
}

}  // namespace engine
