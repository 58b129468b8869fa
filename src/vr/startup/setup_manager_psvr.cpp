/*
 * Keeps one state value and logs each call that sets it, even when the value is unchanged; no
 * order of steps is enforced.
 */
#include "vr/startup/setup_manager_psvr.h"

#include "platform/log/log.h"

namespace Vorta {

const char* SetupManagerPSVR::StateName(State value) {
  switch (value) {
    case State::idle:
      return "idle";
    case State::checkMoveControllers:
      return "checkMoveControllers";
    case State::warning:
      return "warning";
    case State::initXR:
      return "initXR";
    case State::hdmSetup:
      return "hdmSetup";
    case State::playArea:
      return "playArea";
    case State::resetPosition:
      return "resetPosition";
    case State::loading:
      return "loading";
    case State::waiting:
      return "waiting";
    case State::running:
      return "running";
    case State::reloadHMD:
      return "reloadHMD";
    case State::restRecover:
      return "restRecover";
  }
  // Reached by a value outside the enum, such as 12 cast to State; an enumerator added without a
  // case above would be logged this way too.
  return "unknown";
}

void SetupManagerPSVR::state(State value) {
  platform::Log::Info("Setting state to {}", StateName(value));
  _state = value;
}

}  // namespace Vorta
