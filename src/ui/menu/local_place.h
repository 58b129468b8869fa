// Where an object of a menu stands within its parent: a laid-out object by its anchored position
// (which its rectangle keeps re-applying), anything else by its local position. The lists that
// move their content or place their rows go through these.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Zentri {

glm::vec3 LocalPlace(const engine::Transform& transform);
void SetLocalPlace(engine::Transform& transform, glm::vec3 place);

}  // namespace Zentri
