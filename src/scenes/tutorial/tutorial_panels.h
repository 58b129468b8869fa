// The tutorial's places in the menus: the home panel's row that offers it.
#pragma once

#include "scenes/kit/panel.h"

namespace Zentri::Tutorial {

/// A row of the home panel: a line that invites a new player, or reminds a returning one, and
/// the button that starts the tutorial.
void BuildTutorialRow(const Kit::Panel& home);

}  // namespace Zentri::Tutorial
