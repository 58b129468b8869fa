// Counts work that runs beside the main thread (worker threads, outside processes), so that a
// virtual clock can stand still until it is done and a run on it repeats exactly.
#pragma once

#include <atomic>

namespace platform {

class WorkTracker {
 public:
  /// Held for as long as one piece of outside work runs.
  class Busy {
   public:
    Busy() { count_.fetch_add(1); }
    ~Busy() {
      if (count_.fetch_sub(1) == 1) count_.notify_all();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

  static int Running() { return count_.load(); }
  /// Blocks until no outside work runs (sleeping, not polling).
  static void WaitUntilIdle() {
    for (int running = count_.load(); running > 0; running = count_.load()) {
      count_.wait(running);
    }
  }

 private:
  static inline std::atomic<int> count_{0};
};

}  // namespace platform
