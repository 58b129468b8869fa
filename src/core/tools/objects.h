// Child lookups by name, as the scenes and views use them.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace Tools {

class Objects {
 public:
  /// The first direct child with that name; with `inHierachy`, then each child's subtree in turn.
  static engine::GameObject* FindChild(const engine::GameObject& parent, std::string_view childName,
                                       bool inHierachy);
};

}  // namespace Tools
