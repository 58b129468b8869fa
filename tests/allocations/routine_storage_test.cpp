// Starting a routine, waiting in it and logging a line take no heap storage once a routine of
// the same size has run and ended: a song's start and end in a class start several.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "platform/log/log.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using engine::Routine;

struct Song : engine::Component {
  bool loaded = false;
  bool paused = true;
  int played = 0;

  Routine Load() {
    co_await engine::Until([this] { return loaded; });
  }
  Routine Play() {
    co_await engine::NextFrame();
    co_await Load();
    co_await engine::While([this] { return paused; });
    platform::Log::Info("Starting the song of {} at {:.3f} s with its first of {} moves",
                        gameObject.name, engine::World::Current().time.time, played);
    co_await engine::Seconds(0.1);
    ++played;
  }
};

class RoutineStorage : public WorldTest {
 protected:
  /// Plays the song once from its start to its end; the allocations it took.
  std::uint64_t PlayOnce(Song& song) {
    song.loaded = false;
    song.paused = true;
    const auto before = bench::AllocationsOnThisThread();
    song.StartRoutine(song.Play());
    Step(2);
    song.loaded = true;
    Step(2);
    song.paused = false;
    Run(0.2);
    return bench::AllocationsOnThisThread() - before;
  }
};

TEST_F(RoutineStorage, AgainTakesNothing) {
  auto& song = engine::CreateObject("a song of a class whose name is long").AddComponent<Song>();
  PlayOnce(song);
  ASSERT_EQ(song.played, 1);
  EXPECT_EQ(PlayOnce(song), 0u);
  EXPECT_EQ(song.played, 2);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
}  // namespace kordo::testing
