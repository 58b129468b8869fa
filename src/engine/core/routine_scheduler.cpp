/*
 * Runs coroutines from wait to wait until they end. Start lists a root and resumes it at once;
 * Tick walks the list and resumes the innermost coroutine of a root whose wait is over. Finish
 * destroys the frames, and Compact moves ended roots to a spare list for reuse. Compact does
 * nothing while a Tick is under way, so the indexes Tick walks by stay valid.
 */
#include "engine/core/routine_scheduler.h"

#include <string>

#include "platform/log/log.h"

namespace engine {

// Room for the routines that run at once in a class, so that starting one takes no storage.
constexpr std::size_t kRoomForRoutines = 256;

RoutineScheduler::RoutineScheduler() {
  roots_.reserve(kRoomForRoutines);
  spare_.reserve(kRoomForRoutines);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& root : roots_) {
    if (root->top) root->top.destroy();
  }
}

RoutineId RoutineScheduler::Start(const Object& owner, std::string_view ownerName,
                                  Routine routine) {
  auto handle = routine.Release();
  if (!handle) return 0;
  std::unique_ptr<detail::RoutineRoot> root;
  if (spare_.empty()) {
    root = std::make_unique<detail::RoutineRoot>();
  } else {
    root = std::move(spare_.back());
    spare_.pop_back();
    *root = detail::RoutineRoot{};
  }
  root->id = nextId_++;
  root->top = handle;
  root->leaf = handle;
  root->owner = Ref<Object>(const_cast<Object*>(&owner));
  root->ownerName = ownerName;
  handle.promise().root = root.get();
  // The routine may start others during Resume and so grow the list; that moves the unique_ptrs
  // but not the root this points to.
  auto* raw = root.get();
  roots_.push_back(std::move(root));
  Resume(*raw);
  return raw->id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& root : roots_) {
    if (root->id != id || root->done) continue;
    root->cancelled = true;
    // A coroutine that is executing must not have its frame destroyed, so it is only marked here,
    // and Resume finishes it once it suspends.
    if (!root->running) Finish(*root);
  }
  Compact();
}

void RoutineScheduler::StopAll(const Object& owner) {
  for (auto& root : roots_) {
    if (root->done || root->owner.Get() != &owner) continue;
    root->cancelled = true;
    if (!root->running) Finish(*root);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const auto& root : roots_) {
    if (root->id == id) return !root->done && !root->cancelled;
  }
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& root : roots_) n += (!root->done && !root->cancelled) ? 1 : 0;
  return n;
}

void RoutineScheduler::Tick(std::int64_t frame, double gameTime, double realTime, bool endOfFrame) {
  ++ticking_;
  // Routines started during this tick are appended and wait for a later frame.
  const auto count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto& root = *roots_[i];
    if (root.done || root.cancelled || root.running || !root.leaf) continue;
    const bool waitedThisFrame = root.suspendedInFrame >= frame;
    if (root.wait.kind == Wait::Kind::EndOfFrame) {
      // A wait begun in frame 7's ordinary pass ends in frame 7's end pass; one begun within that
      // end pass holds until frame 8's.
      if (endOfFrame && !(waitedThisFrame && root.suspendedAtEnd)) Resume(root);
      continue;
    }
    if (waitedThisFrame || endOfFrame) continue;
    bool ready = false;
    switch (root.wait.kind) {
      case Wait::Kind::NextFrame:
        ready = true;
        break;
      case Wait::Kind::GameSeconds:
        ready = gameTime >= root.wait.until;
        break;
      case Wait::Kind::RealSeconds:
        ready = realTime >= root.wait.until;
        break;
      case Wait::Kind::EndOfFrame:
        break;
      case Wait::Kind::Condition:
        try {
          ready = root.wait.Done();
        } catch (...) {
          platform::Log::Exception(std::current_exception(),
                                   "a routine of " + std::string(root.ownerName));
          root.cancelled = true;
          Finish(root);
        }
        break;
    }
    if (ready) Resume(root);
  }
  --ticking_;
  Compact();
}

void RoutineScheduler::Resume(detail::RoutineRoot& root) {
  // Leaf and wait are cleared before resuming because the next wait stores new ones through
  // Suspend; clearing them afterwards would lose it.
  auto leaf = std::exchange(root.leaf, {});
  root.wait = {};
  root.running = true;
  leaf.resume();
  root.running = false;
  if (root.done || root.cancelled) Finish(root);
}

void RoutineScheduler::Finish(detail::RoutineRoot& root) {
  root.done = true;
  root.leaf = {};
  if (root.top) std::exchange(root.top, {}).destroy();
}

void RoutineScheduler::Compact() {
  if (ticking_ > 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    auto& root = roots_[i];
    if (root->done && !root->running) {
      // Emptied now, or whatever a condition captured would live on in the spare list until the
      // root is reused.
      root->owner = {};
      root->wait = {};
      spare_.push_back(std::move(root));
    } else {
      // With four roots of which 0 and 2 have ended, 1 moves to 0 and 3 to 1, so the survivors
      // keep their starting order.
      if (kept != i) roots_[kept] = std::move(root);
      ++kept;
    }
  }
  roots_.resize(kept);
}

}  // namespace engine
