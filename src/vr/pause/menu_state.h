// Under "Global": whether the in-game pause menu or its glove adjustment is open. Every write is
// announced, also one that leaves the state as it was, so the glove adjustment can reopen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Vorta {

class MenuState : public engine::Component {
 public:
  enum class State { INACTIVE = 0, PAUSED = 1, GLOVES = 2 };

  /// (old state, new state).
  static inline engine::Static<engine::Event<State, State>> OnStateChange;

  State state() const { return _state; }
  void state(State newState) { ChangeState(newState); }
  void ChangeState(State newState);

 private:
  State _state = State::INACTIVE;
};

}  // namespace Vorta
