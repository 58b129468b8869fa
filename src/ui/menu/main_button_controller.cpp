/*
 * Keeps the bar in step with the panel that asked last: each request sets all six objects, so
 * nothing is left over from the panel before.
 */
#include "ui/menu/main_button_controller.h"

#include "engine/core/transform.h"

namespace Zentri {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void MainButtonController::Awake() {
  *instance = this;
  SelectButtons(false, false, false, false, false, false);
}

void MainButtonController::Start() {
  const auto* menu = transform.Parent();
  if (!menu) return;
  // Panels enabled before the instance was set had their requests dropped, so they are asked again
  // here. With several, the last one found decides.
  for (const auto* panel : menu->gameObject.GetComponentsInChildren<MainButtonSelector>()) {
    panel->Apply();
  }
}

void MainButtonController::OnDestroy() {
  if (*instance == this) *instance = nullptr;
}

// The six flags share one type, so a swapped pair still compiles; the order here differs from that
// of the fields.
void MainButtonController::SelectButtons(bool exit, bool back, bool settings, bool credits,
                                         bool news, bool profile) {
  Show(backbutton, back);
  Show(exitButton, exit);
  Show(settingsButton, settings);
  Show(creditsButton, credits);
  Show(newsButton, news);
  Show(profileContainer, profile);
}

void MainButtonSelector::OnEnable() {
  Apply();
}

void MainButtonSelector::Apply() const {
  if (auto* bar = *MainButtonController::instance) {
    bar->SelectButtons(showExit, showBack, showSettings, showCredits, showNews, showProfile);
  }
}

}  // namespace Zentri
