#include "session/states/game_state.h"

#include "engine/core/world.h"
#include "platform/log/log.h"
#include "session/states/game_state_manager.h"

namespace Zentri {

GameStateManager* GameState::gameStateManager() {
  if (!_gameStateManager) {
    _gameStateManager = engine::World::Current().FindObjectOfType<GameStateManager>(true);
  }
  return _gameStateManager.Get();
}

void GameState::SwitchOn() {
  if (auto* machine = gameStateManager()) {
    machine->SwitchState(gameObject.name);
  } else {
    platform::Log::Error("{} cannot switch on: there is no GameStateManager", gameObject.name);
  }
}

}  // namespace Zentri
