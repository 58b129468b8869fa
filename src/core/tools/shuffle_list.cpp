/*
 * Picks the random source at each call; the fallback generator is one per thread, seeded at first
 * use and then kept.
 */
#include "core/tools/shuffle_list.h"

#include <chrono>

#include "engine/core/world.h"

namespace Tools {

std::mt19937_64& ShuffleList::Generator() {
  if (engine::World::Exists()) return engine::World::Current().random.Engine();
  static thread_local std::mt19937_64 generator(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace Tools
