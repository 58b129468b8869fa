// What the restart and replay buttons of the pause menu and the results panel call: each says
// so to analytics by the mode being played, then prepares that mode again from its start.
#pragma once

#include <string>

#include "core/constants/constants.h"
#include "engine/core/component.h"

namespace Zentri {

/// The events and the prepare state of one exercise mode; all empty in a mode without them.
struct ReplayActions {
  std::string restartedEvent;
  std::string replayedEvent;
  std::string prepareState;
};
ReplayActions ReplayActionsFor(GlobalStateTracking::ExcerciseMode mode);

class UIActionsButton : public engine::Component {
 public:
  /// From the pause menu: the running class again from its start, and the pause lifted.
  void RestartWorkout();
  /// After the results: the class just finished, once more.
  void ReplayWorkout();
  /// Prepares the running mode again; nothing in a mode that has no prepare state.
  void SwitchState();
};

}  // namespace Zentri
