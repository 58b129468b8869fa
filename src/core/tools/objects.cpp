#include "core/tools/objects.h"

namespace Tools {

engine::GameObject* Objects::FindChild(const engine::GameObject& parent, std::string_view childName,
                                       bool inHierachy) {
  for (auto* child : parent.transform.Children()) {
    if (child->gameObject.name == childName) return &child->gameObject;
  }
  if (!inHierachy) return nullptr;
  for (auto* child : parent.transform.Children()) {
    if (auto* found = FindChild(child->gameObject, childName, true)) return found;
  }
  return nullptr;
}

}  // namespace Tools
