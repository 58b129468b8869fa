// A list that grows by cloning a row template: each new row stands one `spacing` further on
// from the last, below the content rectangle.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "core/panels/game_object_prototype.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Zentri {

class MenuScrollContainer : public engine::Component {
 public:
  glm::vec3 spacing{0, -100, 0};
  engine::Ref<engine::RectTransform> contentRect;
  std::vector<engine::Ref<engine::GameObject>> children;

  /// The new row; null without a content rectangle.
  engine::GameObject* Add(const GameObjectPrototype& goProto);
};

}  // namespace Zentri
