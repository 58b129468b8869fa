/*
 * Polls the global state each frame and acts only when `isHidden` disagrees with it, so the panels
 * are told once per change.
 */
#include "ui/menu/hide_ui.h"

#include "core/constants/constants.h"
#include "core/panels/menu_child_switch.h"
#include "session/states/environment_switch.h"

namespace Zentri {

MenuVisibility NextMenuVisibility(bool hidden, bool inLobby) {
  if (!hidden && !inLobby) return MenuVisibility::Hide;
  if (hidden && inLobby) return MenuVisibility::ShowHome;
  return MenuVisibility::Keep;
}

void HideUI::Update() {
  auto* panels = *MenuChildSwitch::instance;
  // Leaves `isHidden` untouched, so a change that comes too early is acted on in a later frame.
  if (!*EnvironmentSwitch::current || !panels) return;
  const bool inLobby =
      *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby;
  switch (NextMenuVisibility(isHidden, inLobby)) {
    case MenuVisibility::Hide:
      panels->HideUI();
      isHidden = true;
      break;
    case MenuVisibility::ShowHome:
      isHidden = false;
      panels->GotoRoot();
      break;
    case MenuVisibility::Keep:
      break;
  }
}

}  // namespace Zentri
