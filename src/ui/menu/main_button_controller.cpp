#include "ui/menu/main_button_controller.h"

namespace Zentri {

namespace {

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void MainButtonController::Start() {
  instance = this;
  SelectButtons(false, false, false, false, false, false);
}

void MainButtonController::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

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
  if (auto* bar = *MainButtonController::instance) {
    bar->SelectButtons(showExit, showBack, showSettings, showCredits, showNews, showProfile);
  }
}

}  // namespace Zentri
