// What the menu's buttons call to move between panels and into the game: select a panel (not
// while the gloves are being adjusted), go back or home, name the game state that the
// environment panel starts, and start the first tutorial.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Zentri {

class MenuSelectButton : public engine::Component {
 public:
  static constexpr const char* kTutorialState = "GameStateTutorial_original";

  void Select(const std::string& id);
  void GotoRoot();
  void SelectPrevious();
  /// The state the next workout switch enters.
  void SetNextGameState(const std::string& nextGameState);
  void TriggerTutorial();
  /// Clears the view from black over 2 s.
  void FadeInDelayed();
};

}  // namespace Zentri
