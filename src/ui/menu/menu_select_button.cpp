#include "ui/menu/menu_select_button.h"

#include "core/events/event_hub.h"
#include "core/fade/screen_fade.h"
#include "core/panels/menu_child_switch.h"
#include "core/registry/global.h"
#include "platform/log/log.h"
#include "session/states/game_state_manager.h"
#include "vr/pause/menu_state.h"

namespace Zentri {

void MenuSelectButton::Select(const std::string& id) {
  // The glove adjustment holds the menu where it is until it closes.
  if (auto* menu = Global::Get<Vorta::MenuState>();
      menu && menu->state() == Vorta::MenuState::State::GLOVES) {
    return;
  }
  auto* panels = *MenuChildSwitch::instance;
  if (!panels) return;
  // A panel the menu does not have would end the button's call with the animator's complaint.
  const auto* animator = panels->menuAnimator.Get();
  const auto* controller = animator ? animator->Controller() : nullptr;
  if (controller && controller->FindParameter(id) < 0) {
    platform::Log::Warning("The menu has no panel {}", id);
    return;
  }
  panels->Select(id);
}

void MenuSelectButton::GotoRoot() {
  if (auto* panels = *MenuChildSwitch::instance) panels->GotoRoot();
}

void MenuSelectButton::SelectPrevious() {
  if (auto* panels = *MenuChildSwitch::instance) panels->SelectPrevious();
}

void MenuSelectButton::SetNextGameState(const std::string& nextGameState) {
  if (auto* machine = *GameStateManager::instance) machine->_nextGameState = nextGameState;
}

void MenuSelectButton::TriggerTutorial() {
  EventHub::InvokeString(kTutorialState);
}

void MenuSelectButton::FadeInDelayed() {
  ScreenFade::FadeIn(2);
}

}  // namespace Zentri
