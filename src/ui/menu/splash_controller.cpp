#include "ui/menu/splash_controller.h"

#include "content/workouts/workout_definition_manager.h"
#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"

namespace Zentri {

namespace {

bool ContentLoaded() {
  const auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  return catalogue && catalogue->workoutsLoaded;
}

/// Plays `state` on the logo's animator; false (and said) when it has no such state.
bool PlayOn(engine::GameObject& logo, const std::string& state) {
  auto* animator = logo.GetComponent<engine::Animator>();
  const auto* controller = animator ? animator->Controller() : nullptr;
  if (!controller || controller->FindState(state) < 0) {
    platform::Log::Error("The logo {} has no animation \"{}\"", logo.name, state);
    return false;
  }
  animator->Play(state);
  return true;
}

}  // namespace

void SplashController::Start() {
  StartRoutine(StartSlideShow());
}

engine::Routine SplashController::StartSlideShow() {
  for (const auto& logo : anims) {
    if (auto* object = logo.Get()) object->SetActive(false);
  }
  for (const auto& logo : anims) {
    auto* object = logo.Get();
    if (!object) continue;
    object->SetActive(true);
    PlayOn(*object, introName);
    co_await engine::Seconds(minimumTimeToShowLogo);
    co_await engine::Until(ContentLoaded);
    if (PlayOn(*object, outroName)) {
      engine::Ref<engine::Animator> animator(object->GetComponent<engine::Animator>());
      co_await engine::Until([animator] {
        const auto* playing = animator.Get();
        return !playing || playing->NormalizedTime() >= 1;
      });
    }
    object->SetActive(false);
  }
  co_await engine::Until([] { return *Profiles::AccountManager::instance != nullptr; });
  auto* menus = *MenuChildSwitch::instance;
  if (!menus) co_return;
  if (!SwitchToDefault.empty()) {
    // Content that comes in late finds the menu open already, and the player perhaps gone on
    // from its first panel: they stay where they went.
    if (menus->history.size() > 1) co_return;
    menus->Select(SwitchToDefault);
  } else {
    menus->SelectPrevious();
  }
}

}  // namespace Zentri
