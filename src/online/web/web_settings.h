// Where the game's web clients send and fetch, and with which key: the app fills these from
// the player's settings before the first scene. Each is empty by default, and an empty address
// switches its client off: nothing is sent, nothing waits and nothing is logged.
#pragma once

#include <string>

#include "engine/core/statics.h"

namespace Zentri::Web {

struct WebSettings {
  std::string analyticsEndpoint;
  std::string analyticsApiKey;
  std::string errorLogEndpoint;
  std::string backendEndpoint;
  std::string newsEndpoint;
};

inline engine::Static<WebSettings> settings;

}  // namespace Zentri::Web
