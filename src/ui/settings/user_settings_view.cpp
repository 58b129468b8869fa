/*
 * OnOkClicked raises one of two events by isInSubMenu but leaves the flag alone, so whoever
 * changes the view must report it through SetIsInSubMenu.
 */
#include "ui/settings/user_settings_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "session/states/game_state_manager.h"

namespace Zentri {

void UserSettingsView::OnOkClicked() {
  if (isInSubMenu) {
    SubMenuBackPressed.Invoke();
  } else {
    BackPressed.Invoke();
  }
}

void UserSettingsView::SetIsInSubMenu(bool inSubMenu) {
  isInSubMenu = inSubMenu;
}

void UserSettingsView::SetTrackDescription() {
  auto* label = trackDisplaytext.Get();
  if (!label) return;
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  const std::string song = state ? Localisation::UpperCase(state->currentSongDescription) : "";
  label->SetText(song);
  // With no song the whole label object is hidden, not just emptied.
  label->gameObject.SetActive(!song.empty());
}

void UserSettingsView::OnEnable() {
  // If the panel was closed inside a section, this acts as a press of OK to bring the list back.
  if (isInSubMenu) OnOkClicked();
  SetTrackDescription();
}

}  // namespace Zentri
