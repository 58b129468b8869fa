// Hides the whole menu while the player is out of the lobby (in a workout, or on the way there)
// and brings it back at the home panel once the lobby is back.
#pragma once

#include "engine/core/component.h"

namespace Zentri {

/// What the watcher does this frame: hide the menu, show it at home, or leave it.
enum class MenuVisibility { Keep, Hide, ShowHome };
MenuVisibility NextMenuVisibility(bool hidden, bool inLobby);

class HideUI : public engine::Component {
 public:
  bool isHidden = false;

  void Update() override;
};

}  // namespace Zentri
