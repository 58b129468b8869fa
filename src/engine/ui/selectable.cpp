/*
 * Works out which state a control shows, tints its target graphic to match and moves the selection
 * between controls. Pointer and selection handlers only set flags and then call Evaluate, which
 * reduces the flags to one state and hands it to DoStateTransition. Enabled controls sit in one
 * shared list, filled by OnEnable and emptied by OnDisable, and directional navigation searches
 * that list.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <limits>

#include "engine/core/statics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
// Non-owning pointers in the order the controls were enabled. OnDisable has to remove its entry,
// or a search would follow a dangling pointer.
Static<std::vector<Selectable*>> all;
}  // namespace

// Copies the settings but not the hover, press and selection flags, so a copy of a pressed control
// starts unpressed. A new setting must be added to this list by hand, or copies lose it.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      transition(other.transition),
      colors(other.colors),
      navigation(other.navigation),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

const std::vector<Selectable*>& Selectable::AllSelectables() {
  return *all;
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // interactable_ is already false here, so a deselect handler that evaluates during this call
  // shows Disabled rather than flashing another state.
  if (!interactable && World::Exists()) {
    if (auto* system = World::Current().FindService<EventSystem>();
        system && system->CurrentSelectedGameObject() == &gameObject) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  Evaluate();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableFor(gameObject);
}

// The order of the tests is the priority. A selected control under the pointer shows Selected, not
// Highlighted; a pressed one whose pointer slides off drops to Selected or Normal, and shows
// Pressed again if the pointer returns while held.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  auto& system = EventSystem::Current();
  // A request made while the event system is already changing its selection is dropped, not
  // queued.
  if (!system.AlreadySelecting()) system.SetSelectedGameObject(&gameObject);
}

void Selectable::Evaluate(bool instant) {
  // An inactive control keeps its old lastInteractable_; the instant Evaluate in OnEnable brings
  // it up to date.
  if (!IsActiveAndEnabled()) return;
  lastInteractable_ = IsInteractable();
  shown_ = CurrentSelectionState();
  DoStateTransition(shown_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* graphic = targetGraphic.Get();
  if (transition != Transition::ColorTint || !graphic) return;
  glm::vec4 color = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      color = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      color = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      color = colors.pressedColor;
      break;
    case SelectionState::Selected:
      color = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      color = colors.disabledColor;
      break;
  }
  // The multiplier scales alpha as well as colour: the default disabled alpha of 0.5 with a
  // multiplier of 2 is passed on as 1.
  graphic->CrossFadeColor(color * colors.colorMultiplier, instant ? 0 : colors.fadeDuration);
}

Selectable* Selectable::FindSelectable(glm::vec3 direction) const {
  // The direction is in this control's own space, so "left" turns with a rotated canvas.
  const glm::vec3 dir = glm::normalize(transform.TransformDirection(direction));
  // Measures from the middle of the rect, since the transform's position depends on the pivot.
  auto centre = [](const Selectable& s) {
    auto* rect = s.GetComponent<RectTransform>();
    return rect ? s.transform.TransformPoint(glm::vec3(rect->GetRect().Center(), 0))
                : s.transform.Position();
  };
  const glm::vec3 from = centre(*this);
  float bestScore = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  for (Selectable* other : *all) {
    // Mode None hides a control from this search, though an explicit link can still lead to it.
    if (other == this || !other->IsInteractable() ||
        other->navigation.mode == Navigation::Mode::None) {
      continue;
    }
    const glm::vec3 offset = centre(*other) - from;
    const float along = glm::dot(dir, offset);
    // Drops what lies behind or exactly sideways. A control with the same centre gives 0 and
    // leaves here too, before the division by its squared distance.
    if (along <= 0) continue;
    // Favours what lies straight ahead over what is merely near.
    const float score = along / glm::dot(offset, offset);
    // A control 100 units straight ahead scores 100 / 10000 = 0.01. One 40 ahead and 80 aside is
    // nearer, but scores 40 / 8000 = 0.005 and loses. On a tie the one enabled first stays.
    if (score > bestScore) {
      bestScore = score;
      best = other;
    }
  }
  return best;
}

namespace {
// Gives null both for an unset link and for a component that is not a Selectable.
Selectable* Explicit(const Ref<Component>& target) {
  return dynamic_cast<Selectable*>(target.Get());
}
}  // namespace

// In Explicit mode an unset link means no move; it does not fall back to the search. The other
// three directions follow the same rule.
Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnLeft);
  return navigation.mode == Navigation::Mode::None ? nullptr : FindSelectable({-1, 0, 0});
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnRight);
  return navigation.mode == Navigation::Mode::None ? nullptr : FindSelectable({1, 0, 0});
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnUp);
  return navigation.mode == Navigation::Mode::None ? nullptr : FindSelectable({0, 1, 0});
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnDown);
  return navigation.mode == Navigation::Mode::None ? nullptr : FindSelectable({0, -1, 0});
}

void Selectable::OnMove(AxisEventData& eventData) {
  Selectable* next = nullptr;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      next = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      next = FindSelectableOnRight();
      break;
    case MoveDirection::Up:
      next = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      next = FindSelectableOnDown();
      break;
    case MoveDirection::None:
      break;
  }
  // The event is marked used only when there is an active control to go to, so the input module
  // can tell a dead end from a move.
  if (next && next->IsActiveAndEnabled()) {
    eventData.Use();
    next->Select();
  }
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  isPointerInside_ = true;
  Evaluate();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  isPointerInside_ = false;
  Evaluate();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // With navigation off, a press still shows as Pressed but leaves the selection where it was.
  if (IsInteractable() && navigation.mode != Navigation::Mode::None) {
    eventData.GetEventSystem().SetSelectedGameObject(&gameObject, &eventData);
  }
  isPointerDown_ = true;
  Evaluate();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  isPointerDown_ = false;
  Evaluate();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
  hasSelection_ = true;
  Evaluate();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
  hasSelection_ = false;
  Evaluate();
}

void Selectable::Awake() {
  // Fills only an empty reference, so a target chosen beforehand is kept.
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  all->push_back(this);
  Evaluate(true);
}

void Selectable::OnDisable() {
  std::erase(*all, this);
  // Without this, a control disabled while hovered or held would come back still showing that
  // state.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint) {
    // Sets the tint directly because Evaluate does nothing for an inactive control.
    graphic->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0);
  }
}

// Evaluate refreshes lastInteractable_, so a change starts one fade rather than a new one each
// frame.
void Selectable::Update() {
  // Canvas groups above change without telling their controls.
  if (IsInteractable() != lastInteractable_) Evaluate();
}

}  // namespace engine
