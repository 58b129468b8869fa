/*
 * Flips a toggle's state and keeps its group exclusive. Clicks, submits, callers and the group all
 * go through Set, which stores the state, lets the group turn the others off, fades the graphic
 * and then fires the event. The group does its part by calling back into Set on the other toggles.
 * A toggle joins its group when enabled and leaves when disabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

// Listeners of `onValueChanged` are not copied, and the copy joins the group only once it is
// enabled.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), graphic(other.graphic), isOn_(other.isOn_), group_(other.group_) {}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* group = group_.Get();
  // In a group that may not be empty, the toggle that is on stays on.
  if (!on && group && group->IsActiveAndEnabled() && !group->allowSwitchOff &&
      group->ActiveToggles().size() <= 1) {
    return;
  }
  // Stored before the group is told, so listeners of the toggles being turned off already see this
  // one on. Their events come before this toggle's own.
  isOn_ = on;
  if (on && group && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
  ShowGraphic(false);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* check = graphic.Get()) {
    check->CrossFadeColor(glm::vec4(1, 1, 1, isOn_ ? 1.0f : 0.0f), instant ? 0 : 0.1f);
  }
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
  // A toggle that arrives already on wins over the one that was on in the group.
  if (group && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData& eventData) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
  // Used up even when the toggle cannot change.
  eventData.Use();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
    toggles_.emplace_back(toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_, Ref<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, because listeners may enable, disable or regroup toggles and so change
  // `toggles_`.
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* other = ref.Get();
    if (!other || other == &toggle || !other->IsOn()) continue;
    const bool allow = allowSwitchOff;
    // Set refuses to turn off the last active toggle while this is false, so it is raised around
    // the call and then put back.
    allowSwitchOff = true;
    if (notify) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_) {
    if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) out.push_back(toggle);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff;
  allowSwitchOff = true;
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    if (Toggle* toggle = ref.Get()) {
      if (notify) {
        toggle->SetIsOn(false);
      } else {
        toggle->SetIsOnWithoutNotify(false);
      }
    }
  }
  allowSwitchOff = allow;
}

}  // namespace engine
