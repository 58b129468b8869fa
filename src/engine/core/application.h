// The program as the game sees it: asking it to quit, and being told that it is quitting, so that
// what must be kept (the account) is saved before the world ends.
#pragma once

#include <atomic>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace engine {

class Application {
 public:
  /// Asks the program to end after the current frame; safe from any thread and from signals.
  static void Quit() { quitRequested_.store(true); }
  static bool IsQuitRequested() { return quitRequested_.load(); }
  /// Clears the request, for a host that runs one world after another.
  static void ClearQuitRequest() { quitRequested_.store(false); }

  /// Raised once, on the main thread, after the last frame and before the world ends.
  static inline Static<Event<>> onQuitting;

 private:
  static inline std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
