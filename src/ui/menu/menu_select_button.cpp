#include "ui/menu/menu_select_button.h"

#include "core/events/event_hub.h"
#include "core/fade/screen_fade.h"
#include "core/panels/menu_child_switch.h"
#include "core/registry/global.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/states/game_state_manager.h"
#include "vr/pause/menu_state.h"

namespace Zentri {

namespace {

std::string Localised(const char* key, const char* english, const char* comment) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english, "MenuSelectButton", comment) : english;
}

/// The first time a profile opens the classes, it is asked whether it would rather learn the
/// moves first; asked once, whatever the answer.
void OfferTutorialOnFirstPlay(MenuSelectButton& button, const std::string& id) {
  if (id != "Panel_CLASSES" && id != "Panel_MYCLASSES") return;
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  if (!profile || !profile->settings.firstPlay) return;
  profile->settings.firstPlay = false;
  accounts->SaveChanges();
  auto* popups = *Kordo::DialoguePopupManager::instance;
  if (!popups) return;
  const char* comment = "Onboarding tutorial popup";
  popups->Activate(
      Localised("HELP_PLAYTUTORIALBUTTON_LABEL", "Do you want to play the tutorial?", comment),
      Localised("GENERIC_YES", "Yes", comment), Localised("GENERIC_NO", "No", comment), 3);
  engine::Ref<MenuSelectButton> self(button);
  popups->onOption1ButtonClicked.Add([self] {
    if (auto* menu = self.Get()) menu->TriggerTutorial();
  });
}

}  // namespace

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
  OfferTutorialOnFirstPlay(*this, id);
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
