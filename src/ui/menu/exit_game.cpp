/*
 * Asks before leaving: Quit opens the shared popup and hangs QuitGame on its first option, so Quit
 * itself ends nothing. Without a popup manager it does nothing at all.
 */
#include "ui/menu/exit_game.h"

#include <string>

#include "engine/core/application.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"

namespace Zentri {

namespace {

std::string Localised(const char* key, const char* english, const char* comment) {
  auto* strings = *Localisation::LocalisationManager::instance;
  // The English text doubles as the fallback when there is no localisation manager.
  return strings ? strings->GetLocalisedString(key, english, "ExitGame", comment) : english;
}

}  // namespace

void ExitGame::Quit() {
  auto* popups = *Kordo::DialoguePopupManager::instance;
  if (!popups) return;
  popups->Activate(Localised("MAINMENU_QUIT_POPUP", "Are you sure you want to exit the game?",
                             "The prompt displayed when trying to quit the game"),
                   Localised("GENERIC_YES", "Yes", "A generic yes string"),
                   Localised("GENERIC_NO", "No", "A generic no string"), 3);
  // The listener is kept by the popup manager, not by this component, so it holds a Ref and checks
  // it at the click instead of capturing `this`.
  engine::Ref<ExitGame> self(*this);
  popups->onOption1ButtonClicked.Add([self] {
    if (auto* exit = self.Get()) exit->QuitGame();
  });
}

void ExitGame::QuitGame() {
  platform::Log::Info("Calling Application Quit");
  engine::Application::Quit();
}

}  // namespace Zentri
