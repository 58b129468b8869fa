/*
 * Stores the new state before raising the event, so a listener that reads the state already sees
 * the new value.
 */
#include "vr/pause/menu_state.h"

namespace Vorta {

void MenuState::ChangeState(State newState) {
  const State oldState = _state;
  _state = newState;
  OnStateChange->Invoke(oldState, newState);
}

}  // namespace Vorta
