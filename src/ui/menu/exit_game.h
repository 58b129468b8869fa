// The way out of the game from the menu: the exit button asks the shared popup whether the
// player is sure, and only "Yes" quits.
#pragma once

#include "engine/core/component.h"

namespace Zentri {

class ExitGame : public engine::Component {
 public:
  /// Asks "are you sure"; "Yes" runs QuitGame.
  void Quit();
  /// Ends the application; the host saves what needs saving on the way out.
  void QuitGame();
};

}  // namespace Zentri
