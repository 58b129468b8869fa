// Keeps the world's running routines and resumes each when what it waits for has come.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

using RoutineId = std::uint64_t;

namespace detail {
struct RoutineRoot {
  RoutineId id = 0;
  Routine::Handle top;
  Routine::Handle leaf;  // the innermost routine, suspended on `wait`
  Wait wait;
  std::int64_t suspendedInFrame = 0;
  bool suspendedAtEnd = false;  // in the end-of-frame pass
  Ref<Object> owner;
  std::string_view ownerName;  // for the log, should it fail; outlives the routine
  bool running = false;
  bool cancelled = false;
  bool done = false;
};
}  // namespace detail

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine up to its first wait and keeps it if it has not finished. `ownerName`
  /// names the owner's type in the log and must outlive the routine.
  RoutineId Start(const Object& owner, std::string_view ownerName, Routine routine);
  /// Ends a routine; one that is running now ends at its next wait.
  void Stop(RoutineId id);
  /// Ends every routine of `owner`.
  void StopAll(const Object& owner);
  bool IsRunning(RoutineId id) const;

  /// Resumes the routines whose wait is over. With `endOfFrame`, only those waiting for it.
  void Tick(std::int64_t frame, double gameTime, double realTime, bool endOfFrame);

  std::size_t Count() const;

 private:
  void Resume(detail::RoutineRoot& root);
  void Finish(detail::RoutineRoot& root);
  void Compact();

  std::vector<std::unique_ptr<detail::RoutineRoot>> roots_;
  std::vector<std::unique_ptr<detail::RoutineRoot>> spare_;  // ended, kept to be started again
  RoutineId nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace engine
