// How the profiles floor reaches the headset platform's online service: the app connects the
// service in use, so leaderboards and achievements never know which platform answers them.
#pragma once

#include <functional>

#include "engine/core/statics.h"
#include "platform/user/online_service.h"

namespace Zentri::Profiles {

struct OnlineLink {
  /// The service in use, or none; the app connects it before the first scene loads.
  static inline engine::Static<std::function<platform::OnlineService*()>> current;

  static platform::OnlineService* Service() { return *current ? (*current)() : nullptr; }
};

}  // namespace Zentri::Profiles
