// What the command line asks of the developer tools: the robot task to run and the tools' scene
// to load, by their names. Empty runs the game as it ships.
#pragma once

#include <string>

#include "engine/core/statics.h"

namespace Zentri::Robot {

struct DebugLaunch {
  static inline engine::Static<std::string> robotTask;
  static inline engine::Static<std::string> debugScene;
};

}  // namespace Zentri::Robot
