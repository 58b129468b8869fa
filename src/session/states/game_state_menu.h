// The main menu state, in the locker room: once the rig is ready and start-up has revealed the
// world, it turns the laser pointers on, opens the menu and lets Back close the glove
// adjustment.
#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateMenu : public GameState {
 public:
  /// Set once the menu has opened, and cleared when the state is left.
  bool IsReady() const { return ready_; }

  /// For the main menu's quit button.
  void OnExitClicked();

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  /// In the menu already, the way out to the main menu leads to its home panel.
  void OnExitToMainMenu() override;

 private:
  engine::Routine Open();
  void HandleInput();

  engine::ListenerId inputListener_ = 0;
  bool ready_ = false;
};

}  // namespace Zentri
