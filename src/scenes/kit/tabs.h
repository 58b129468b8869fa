// A row of category tabs with one selected: the selected tab stands on a raised face with the
// accent line under its label, the others sit flat with muted labels until hovered.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kit {

class Tabs : public engine::Component {
 public:
  struct Tab {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> mark;
  };
  std::vector<Tab> tabs;
  /// Raised with the index of a tab the player chose, once it shows as selected.
  engine::Event<int> onSelect;

  int Selected() const { return selected_; }
  /// Selects a tab and raises onSelect; choosing the selected tab again raises it again.
  void Select(int index);
  void SetSelectedWithoutNotify(int index);
  /// A tab that cannot be chosen shows faded and ignores the laser.
  void SetTabInteractable(int index, bool interactable);

 private:
  void Show();
  int selected_ = 0;
};

}  // namespace Kit
