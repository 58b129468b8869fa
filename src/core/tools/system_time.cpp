/*
 * Supplies the game's date from the first source that applies, asked afresh on each call.
 */
#include "core/tools/system_time.h"

#include <optional>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace Tools {
namespace {
// Empty means not pinned. Now() looks here first, so a pinned time wins even over a world's clock.
engine::Static<std::optional<engine::Clock::WallTime>> pinned;
}  // namespace

engine::Clock::WallTime SystemTime::Now() {
  if (*pinned) return **pinned;
  if (engine::World::Exists()) return engine::World::Current().GetClock().Wall();
  return std::chrono::system_clock::now();
}

void SystemTime::SetDateTime(engine::Clock::WallTime dateTimeNow) {
  pinned = dateTimeNow;
}

void SystemTime::ResetDateTime() {
  pinned = std::nullopt;
}

std::tm SystemTime::Local(engine::Clock::WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // The reentrant form fills the caller's own struct instead of a buffer shared between threads.
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace Tools
