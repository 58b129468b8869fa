// The main menu of the locker room: its panels, one shown at a time, the shared question popup
// and the menu-wide behaviour (going back, hiding during a workout, quitting).
#pragma once

#include <string>
#include <vector>

#include "engine/core/transform.h"

namespace Kit {
class Panel;
}  // namespace Kit

namespace Zentri {

/// One panel of the main menu: its id (the panel switch's name for it) and what builds it below
/// the menu's root. A panel of another part of the game is added to MainMenuPanels.
struct MenuPanel {
  std::string id;
  void (*build)(engine::Transform& menu);
};

/// The panels of the main menu; the first is the home panel.
const std::vector<MenuPanel>& MainMenuPanels();

/// What the home panel shows beside its buttons, each built into the home's slot (a column) in
/// this order. The slot shows only once something is in it.
using HomeTileBuilder = void (*)(const Kit::Panel& slot);
const std::vector<HomeTileBuilder>& HomeTiles();

/// Builds the menu's root with its panels at `position`, and the popup beside it.
void BuildMainMenu(glm::vec3 position);

void BuildHomePanel(engine::Transform& menu);
void BuildHelpPanel(engine::Transform& menu);
void BuildCreditsPanel(engine::Transform& menu);

}  // namespace Zentri
