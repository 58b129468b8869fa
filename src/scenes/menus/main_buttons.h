// The menu's standing buttons: a rail beside the panel on show with Back, the profile and the
// settings, each shown only where that panel asks for it.
#pragma once

namespace engine {
class Transform;
}

namespace Kit {
class Panel;
}

namespace Zentri {

/// What a panel wants on the rail beside it.
struct RailButtons {
  bool back = false;
  bool profile = false;
  bool settings = false;
};

/// Builds the rail below the menu's root; it stands to the left of whichever panel shows.
void BuildMainButtons(engine::Transform& menu);
/// Gives `panel` its choice of the rail's buttons.
void WantRailButtons(const Kit::Panel& panel, RailButtons buttons);

}  // namespace Zentri
