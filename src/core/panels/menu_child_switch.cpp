#include "core/panels/menu_child_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Zentri {

void MenuChildSwitch::Awake() {
  instance = this;
  history.clear();
  menuAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  if (auto* animator = menuAnimator.Get(); animator && menuControllerSteam) {
    animator->SetController(menuControllerSteam);
  }
}

void MenuChildSwitch::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void MenuChildSwitch::Select(const std::string& id) {
  if (id == kRootPanel) history.clear();
  history.push_back(id);
  auto* animator = menuAnimator.Get();
  if (!animator) return;
  // The panel asked for last is the one that shows, as the history says: a panel asked for
  // earlier in the same frame (a press that reached two controls at once) no longer waits its
  // turn to show over it.
  if (const auto* controller = animator->Controller()) {
    for (const auto& parameter : controller->Parameters()) {
      if (parameter.type == engine::ParameterType::Trigger && parameter.name != id) {
        animator->ResetTrigger(parameter.name);
      }
    }
  }
  animator->SetTrigger(id);
}

void MenuChildSwitch::SelectPrevious() {
  if (history.size() < 3) {
    Select(std::string(kRootPanel));
    return;
  }
  history.pop_back();
  const std::string previous = history.back();
  history.pop_back();
  Select(previous);
}

void MenuChildSwitch::HideUI() {
  for (auto* child : transform.Children()) child->gameObject.SetActive(false);
  Select(std::string(kNoPanel));
}

void MenuChildSwitch::GotoRoot() {
  for (auto* child : transform.Children()) child->gameObject.SetActive(true);
  Select(std::string(kRootPanel));
}

}  // namespace Zentri
