/*
 * Left clicks and submits both end in Press, which invokes onClick only while the button is active
 * and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
  Press();
  eventData.Use();
}

}  // namespace engine
