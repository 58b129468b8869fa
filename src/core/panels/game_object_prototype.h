// Marks a hidden template that list views clone for their rows. The template hides itself when
// it starts; a clone is an ordinary, active object without the mark.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Zentri {

class GameObjectPrototype : public engine::Component {
 public:
  /// A copy of the template below `parent` (local values kept) at local position `pos`.
  engine::GameObject& Instantiate(glm::vec3 pos, engine::Transform& parent) const;
  /// The same, answering the copy's T; the template's object must carry a T.
  template <class T>
  T& Instantiate(glm::vec3 pos, engine::Transform& parent) const {
    return *Instantiate(pos, parent).GetComponent<T>();
  }
  static bool IsPrototype(const engine::GameObject& object);

  void Start() override;
};

}  // namespace Zentri
