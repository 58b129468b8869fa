// A sideways list that scrolls in whole steps between two arrow buttons and can be dragged with
// the laser; it comes to rest with an item at its left edge. What it holds is added as items.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "scenes/kit/panel.h"
#include "ui/menu/scroll_rect_snap.h"

namespace Kit {

struct ScrollList {
  /// The moving row the items sit in.
  Panel content;
  Zentri::ScrollRectDragSnap* snap;
  engine::Button* previous;
  engine::Button* next;
  glm::vec2 itemSize;

  /// One item of the list, `itemSize` large, to fill with widgets (a Tile, a column of labels).
  Panel Item(const std::string& name) const;
};

}  // namespace Kit
