/*
 * Turns a click into either a hub event named after the state or a name stored on the machine.
 */
#include "session/states/game_state_button.h"

#include "core/events/event_hub.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "session/states/game_state_manager.h"

namespace Zentri {

void GameStateButton::GoToGameState() {
  if (stateName.empty()) {
    platform::Log::Error("Tried to switch to an empty state with button {}", gameObject.name);
    return;
  }
  if (immediate) {
    EventHub::InvokeString(stateName);
    return;
  }
  if (auto* machine = *GameStateManager::instance) {
    // Only stores the name, replacing one left earlier; no switch happens here.
    machine->_nextGameState = stateName;
  } else {
    platform::Log::Error("Button {} found no GameStateManager to leave {} with", gameObject.name,
                         stateName);
  }
}

}  // namespace Zentri
