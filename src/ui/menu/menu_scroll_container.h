// A list whose rows are copies of one template, each placed one `spacing` further on than the
// row before it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Zentri {

class GameObjectPrototype;

class MenuScrollContainer : public engine::Component {
 public:
  /// From one row to the next.
  glm::vec3 spacing{0};
  /// Where the rows go.
  engine::Ref<engine::Transform> contentRect;
  std::vector<engine::Ref<engine::GameObject>> children;

  /// A new row from the template, after the rows so far; null without a place for rows.
  engine::GameObject* Add(const GameObjectPrototype& goProto);
};

}  // namespace Zentri
