// A container that wraps its items into rows of a fixed width: items fill the current row, and a
// full row makes way for a new one cloned from the row template.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {
class GameObjectPrototype;
}

namespace Zentri::Kordo::UI {

/// One row of a content grid, holding up to `_maxEntries` items.
class DirRowView : public engine::Component {
 public:
  std::int32_t _numEntries = 0;
  std::int32_t _maxEntries = 4;

  void AddItem(engine::GameObject& newItem);
  bool HasSpace() const { return _numEntries < _maxEntries; }
};

class ContentGrid : public engine::Component {
 public:
  /// The hidden row that new rows are cloned from; it carries a DirRowView.
  engine::Ref<GameObjectPrototype> _dirRowPrototype;

  void AddItem(engine::GameObject& newItem);
  /// Forgets the row being filled and destroys every row of the grid but the template.
  void Empty();
  DirRowView* CurrentRow() const { return _currentDirRow.Get(); }

 private:
  engine::Ref<DirRowView> _currentDirRow;
};

}  // namespace Zentri::Kordo::UI
