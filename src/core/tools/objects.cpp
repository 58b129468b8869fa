/*
 * Two families of name lookup over the transform tree, both returning null when nothing matches.
 * One compares the names of child objects itself, the other relies on the transform's Find.
 */
#include "core/tools/objects.h"

namespace Tools {

engine::GameObject* Objects::FindChild(const engine::GameObject& parent, std::string_view childName,
                                       bool inHierachy) {
  for (auto* child : parent.transform.Children()) {
    if (child->gameObject.name == childName) return &child->gameObject;
  }
  if (!inHierachy) return nullptr;
  // Runs only after all direct children have failed, so a direct child wins over a deeper one of
  // the same name. Below that, the first child's whole subtree is searched before the second's.
  for (auto* child : parent.transform.Children()) {
    if (auto* found = FindChild(child->gameObject, childName, true)) return found;
  }
  return nullptr;
}

}  // namespace Tools

namespace Vorta::Tools {

engine::GameObject* Objects::GetChild(const engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  auto* found = root->transform.Find(name);
  return found ? &found->gameObject : nullptr;
}

engine::GameObject* Objects::GetChildHierachy(const engine::GameObject* root,
                                              std::string_view name) {
  // GetChild accepts a null root, so the null check may follow it; the loop below still needs that
  // check.
  if (auto* found = GetChild(root, name)) return found;
  if (!root) return nullptr;
  for (auto* child : root->transform.Children()) {
    if (auto* found = GetChildHierachy(&child->gameObject, name)) return found;
  }
  return nullptr;
}

}  // namespace Vorta::Tools
