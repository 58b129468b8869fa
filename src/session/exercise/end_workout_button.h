// The quit action of a running session (class, survival or training), for the quit button of
// the in-game menus: the workout is put down and the game returns to the menu; the session's
// state stores what was played as it is left.
#pragma once

#include "engine/core/component.h"

namespace Zentri {

class EndWorkoutButton : public engine::Component {
 public:
  void EndWorkout();
};

}  // namespace Zentri
