/*
 * Real time is read from the system on each call, while virtual time is one counter, `now_`, from
 * which both the seconds and the date follow.
 */
#include "engine/core/clock.h"

#include "platform/threads/work_tracker.h"

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
  // The steady clock ignores changes to the machine's date, which `Wall` does follow.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

Clock::WallTime RealClock::Wall() const {
  return std::chrono::system_clock::now();
}

VirtualClock::VirtualClock(WallTime wallStart) : wallStart_(wallStart) {}

Clock::WallTime VirtualClock::Wall() const {
  return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(now_));
}

void VirtualClock::Advance(double seconds) {
  // The wait comes first, so that work begun at the old time ends before `now_` moves.
  platform::WorkTracker::WaitUntilIdle();
  now_ += seconds;
}

Clock::WallTime VirtualClock::DefaultStart() {
  using namespace std::chrono;
  return sys_days{year{2026} / January / 5} + hours{9};
}

}  // namespace engine
