/*
 * Parents items to the current row and counts them there; that count, not the row's children,
 * decides when another row is cloned.
 */
#include "ui/browser/content_grid.h"

#include "core/panels/game_object_prototype.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Zentri::Kordo::UI {

void DirRowView::AddItem(engine::GameObject& newItem) {
  newItem.transform.SetParent(&transform, false);
  ++_numEntries;
}

void ContentGrid::AddItem(engine::GameObject& newItem) {
  auto* row = _currentDirRow.Get();
  if (!row || !row->HasSpace()) {
    const auto* prototype = _dirRowPrototype.Get();
    if (!prototype) return;
    // With the default of 4 entries, the fifth item gets here and opens the second row.
    row = &prototype->Instantiate<DirRowView>({0, 0, 0}, transform);
    _currentDirRow = engine::Ref<DirRowView>(*row);
  }
  row->AddItem(newItem);
}

void ContentGrid::Empty() {
  // Otherwise the next item could join a row that is being destroyed.
  _currentDirRow = {};
  for (auto* child : transform.Children()) {
    // The template stays, so that the grid can fill again.
    if (GameObjectPrototype::IsPrototype(child->gameObject)) continue;
    engine::World::Current().Destroy(child->gameObject);
  }
}

}  // namespace Zentri::Kordo::UI
