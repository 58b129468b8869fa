/*
 * Add derives a new row's place from the number of rows already in `children`: with a spacing of
 * (0, -50, 0) the third row lands at (0, -100, 0).
 */
#include "ui/menu/menu_scroll_container.h"

#include "core/panels/game_object_prototype.h"
#include "engine/core/transform.h"
#include "ui/menu/local_place.h"

namespace Zentri {

engine::GameObject* MenuScrollContainer::Add(const GameObjectPrototype& goProto) {
  auto* content = contentRect.Get();
  if (!content) return nullptr;
  const glm::vec3 place = spacing * static_cast<float>(children.size());
  auto& row = goProto.Instantiate(place, *content);
  SetLocalPlace(row.transform, place);
  children.emplace_back(row);
  return &row;
}

}  // namespace Zentri
