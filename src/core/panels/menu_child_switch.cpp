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
  if (auto* animator = menuAnimator.Get()) animator->SetTrigger(id);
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
