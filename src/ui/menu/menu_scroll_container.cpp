#include "ui/menu/menu_scroll_container.h"

namespace Zentri {

engine::GameObject* MenuScrollContainer::Add(const GameObjectPrototype& goProto) {
  auto* content = contentRect.Get();
  if (!content) return nullptr;
  auto& row =
      goProto.Instantiate(spacing * static_cast<float>(children.size()), content->transform);
  children.emplace_back(row);
  return &row;
}

}  // namespace Zentri
