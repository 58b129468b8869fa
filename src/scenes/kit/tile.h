// A tile of a grid or list that the player presses: a generated picture, a title, a line below
// it and an optional badge ("NEW") in the picture's corner. Views refill tiles as pages turn.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"

namespace Kit {

class Tile : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> subtitle;
  engine::Ref<engine::GameObject> badge;
  engine::Ref<engine::Text> badgeText;

  /// Shows new content; an empty badge hides the badge.
  void Set(const TileContent& content);
};

}  // namespace Kit
