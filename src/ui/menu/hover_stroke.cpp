/*
 * Switches the stroke on pointer enter and off on exit, both through Show, which needs a usable
 * button.
 */
#include "ui/menu/hover_stroke.h"

#include "engine/core/game_object.h"

namespace Zentri {

void HoverStroke::Awake() {
  // A button already assigned is kept; otherwise the one on this object is used.
  if (!thisButton) {
    if (auto* button = GetComponent<engine::Button>())
      thisButton = engine::Ref<engine::Button>(*button);
  }
}

void HoverStroke::Show(bool shown) {
  auto* button = thisButton.Get();
  auto* stroke = hoverStroke.Get();
  if (!button || !stroke || !button->IsInteractable()) return;
  stroke->SetEnabled(shown);
}

void HoverStroke::OnPointerEnter(engine::PointerEventData&) {
  Show(true);
}

void HoverStroke::OnPointerExit(engine::PointerEventData&) {
  Show(false);
}

}  // namespace Zentri
