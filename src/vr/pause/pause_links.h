// What pause arbitration needs from floors above it, as hooks those floors fill when they start:
// the current environment, whether a screen fade is running, and an immediate account save.
// An empty hook means its owner does not exist yet.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/statics.h"

namespace Vorta {

struct PauseLinks {
  /// The index of the current environment (0 is the locker room); none while there is no
  /// environment manager.
  static inline engine::Static<std::function<std::optional<int>()>> currentEnvironment;
  /// The current screen fade is running.
  static inline engine::Static<std::function<bool()>> isFading;
  /// Writes the account now when it is dirty.
  static inline engine::Static<std::function<void()>> forceAccountSave;

  static std::optional<int> CurrentEnvironment() {
    return *currentEnvironment ? (*currentEnvironment)() : std::nullopt;
  }
  static bool IsFading() { return *isFading && (*isFading)(); }
  /// True when there was an account to save.
  static bool ForceAccountSave() {
    if (!*forceAccountSave) return false;
    (*forceAccountSave)();
    return true;
  }
};

}  // namespace Vorta
