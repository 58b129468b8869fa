// A frame of play in which no cue spawns, is hit or is missed takes no heap storage. This
// program's own operator new (the benchmark's allocation counter) counts what the main thread
// allocates over the world's systems of each frame, from the first input system to the last
// end-of-frame one, drawing included, while a real class is boxed cleanly on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/render/renderer.h"
#include "journeys/journey_fixture.h"

namespace kordo::testing {
namespace {

/// A frame that allocated: when, and how many times.
struct Allocating {
  double seconds;
  std::uint64_t count;
};

class QuietFrames : public Journey {
 protected:
  /// Counts each frame's allocations from now on; the eye is drawn on one frame in thirty, as
  /// the benchmark does, at the lowest quality.
  void StartCounting() {
    using engine::Phase;
    auto& world = World();
    systems_ = {
        world.AddSystem(Phase::Input, std::numeric_limits<int>::min(),
                        [this] {
                          bench::StartTracing();
                          atStart_ = bench::AllocationsOnThisThread();
                        }),
        world.AddSystem(Phase::EndOfFrame, std::numeric_limits<int>::max(),
                        [this] {
                          made_ = bench::AllocationsOnThisThread() - atStart_;
                          bench::StopTracing();
                        }),
    };
    world.GetService<engine::Renderer>().SetQualityLevel(0);
  }
  void TearDown() override {
    if (player) {
      for (auto id : systems_) World().RemoveSystem(id);
      World().GetService<engine::Renderer>().drawEachFrame = false;
    }
    Journey::TearDown();
  }

  /// Plays one frame, drawn or not; its allocations and whether a cue spawned or ended in it.
  bool Frame(bool drawn, std::uint64_t& made, bool& quiet) {
    World().GetService<engine::Renderer>().drawEachFrame = drawn;
    const auto before = player->CurrentStatus();
    made_ = 0;
    // Half a frame's time is one frame: the player steps whole frames until it has passed.
    if (!player->Wait(World().time.fixedDeltaTime * 0.5)) return false;
    made = made_;
    const auto after = player->CurrentStatus();
    quiet = after.state == before.state && after.spawned == before.spawned &&
            after.hit == before.hit && after.missed == before.missed;
    return true;
  }

 private:
  std::vector<engine::World::SystemId> systems_;
  std::uint64_t atStart_ = 0;
  std::uint64_t made_ = 0;
};

TEST_F(QuietFrames, OfAClassAllocateNothing) {
  ToMenu();
  player->Box(BoxerStyle::Clean);
  // The densest class, from its first cue on: the start of a song, which loads its music and
  // its moves, is left out.
  ASSERT_TRUE(player->StartClass("Double Time")) << player->Failure();
  ASSERT_TRUE(player->Until([&] { return player->CurrentStatus().spawned > 0; }, 60))
      << player->Failure();
  ASSERT_TRUE(player->Wait(1)) << player->Failure();
  const auto start = player->CurrentStatus();
  StartCounting();
  std::uint64_t made = 0;
  bool quiet = false;
  // The first frame drawn uploads every mesh and texture of the room.
  ASSERT_TRUE(Frame(true, made, quiet)) << player->Failure();

  // Long enough for the clock to change fifteen times, the calories to count up and the stance
  // to change and blink.
  constexpr double kSeconds = 15;
  const double end = World().time.time + kSeconds;
  int frames = 0, quietFrames = 0;
  std::vector<Allocating> allocating;
  while (World().time.time < end) {
    ASSERT_TRUE(Frame(++frames % 30 == 0, made, quiet)) << player->Failure();
    if (quiet) ++quietFrames;
    if (quiet && made > 0) {
      allocating.push_back({player->CurrentStatus().seconds, made});
      bench::PrintTraces("allocation in a frame without a cue change");
    }
    bench::ForgetTraces();
  }
  const auto after = player->CurrentStatus();
  ASSERT_EQ(after.state, "GameStateExercise");
  ASSERT_GT(after.hit - start.hit, 10) << "the class should have been boxed";
  ASSERT_GT(quietFrames, frames / 2);

  std::ostringstream where;
  for (std::size_t i = 0; i < allocating.size() && i < 10; ++i) {
    where << "\n  " << allocating[i].count << " at " << allocating[i].seconds << " s";
  }
  EXPECT_TRUE(allocating.empty()) << allocating.size() << " of " << quietFrames
                                  << " quiet frames allocated (KORDO_ALLOC_TRACE=N"
                                  << " prints the call stacks of N allocations of each):"
                                  << where.str();
}

}  // namespace
}  // namespace kordo::testing
