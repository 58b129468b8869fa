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

namespace Vorta::Tools {

/// The cross-platform layer's lookups, over the engine's own child lookup.
class Objects {
 public:
  /// Null without a root; else the child of that name below `root` ("a/b" walks a path).
  static engine::GameObject* GetChild(const engine::GameObject* root, std::string_view name);
  /// GetChild, else each direct child's GetChildHierachy in turn.
  static engine::GameObject* GetChildHierachy(const engine::GameObject* root,
                                              std::string_view name);
  static engine::GameObject* FindChild(const engine::GameObject* parent, std::string_view name,
                                       bool searchInChildren) {
    return searchInChildren ? GetChildHierachy(parent, name) : GetChild(parent, name);
  }
};

}  // namespace Vorta::Tools
