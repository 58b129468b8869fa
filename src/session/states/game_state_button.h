// A menu button's way into a game state: at once through the event hub, or, for the modes that
// first let the player choose an environment, by leaving the name with the machine for the
// environment selector to post.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Zentri {

class GameStateButton : public engine::Component {
 public:
  std::string stateName;
  bool immediate = true;

  /// For the button's click.
  void GoToGameState();
};

}  // namespace Zentri
