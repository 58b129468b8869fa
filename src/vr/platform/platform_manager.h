// The base of the platform managers, which connect the game to its headset's online platform,
// and the one status start-up waits on: starting until the signed-in user has arrived, then
// ready, or failed.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Zentri::Platform {

class PlatformManager : public engine::Component {
 public:
  enum class PlatformStatus { starting = 0, ready = 1, failed = 2 };

  static PlatformStatus platformStatus() { return *_platformStatus; }
  static void platformStatus(PlatformStatus status) { _platformStatus = status; }

  /// Ends the application; the app sets it. Empty, a quit request does nothing.
  static inline engine::Static<std::function<void()>> quitApplication;
  static void QuitApplication();

 private:
  static inline engine::Static<PlatformStatus> _platformStatus{PlatformStatus::starting};
};

}  // namespace Zentri::Platform
