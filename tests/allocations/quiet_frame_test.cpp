// A frame of play in which no cue spawns, is hit or is missed takes no heap storage. This
// program's own operator new (the benchmark's allocation counter) counts what the main thread
// allocates over the world's systems of each frame, from the first input system to the last
// end-of-frame one, drawing included, while a real class is boxed cleanly on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "journeys/journey_fixture.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "session/exercise/game_state_exercise.h"
#include "session/stats/current_workout.h"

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
    // The game's log lines take no storage; the copies that this test keeps of them would.
    log.least = platform::LogType::Error;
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

  /// Plays on, counting, until `done` holds or `seconds` of game time have passed; the quiet
  /// frames that allocated, with their call stacks printed.
  std::vector<Allocating> Count(double seconds, const std::function<bool()>& done, int& quiet) {
    std::uint64_t made = 0;
    bool calm = false;
    // The first frame drawn uploads every mesh and texture of the room.
    EXPECT_TRUE(Frame(true, made, calm)) << player->Failure();
    const double end = World().time.time + seconds;
    int frames = 0;
    std::vector<Allocating> allocating;
    while (World().time.time < end && !done()) {
      if (!Frame(++frames % 30 == 0, made, calm)) {
        ADD_FAILURE() << player->Failure();
        break;
      }
      if (calm) ++quiet;
      if (calm && made > 0) {
        allocating.push_back({player->CurrentStatus().seconds, made});
        bench::PrintTraces("allocation in a frame without a cue change");
      }
      bench::ForgetTraces();
    }
    EXPECT_GT(quiet, frames / 2);
    return allocating;
  }

  static std::string Described(const std::vector<Allocating>& allocating, int quiet) {
    std::ostringstream where;
    where << allocating.size() << " of " << quiet << " quiet frames allocated"
          << " (KORDO_ALLOC_TRACE=N prints the call stacks of N allocations of each):";
    for (std::size_t i = 0; i < allocating.size() && i < 10; ++i) {
      where << "\n  " << allocating[i].count << " at " << allocating[i].seconds << " s";
    }
    return where.str();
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
  // Long enough for the clock to change fifteen times, the calories to count up and the stance
  // to change and blink.
  int quiet = 0;
  const auto allocating = Count(15, [] { return false; }, quiet);
  const auto after = player->CurrentStatus();
  ASSERT_EQ(after.state, "GameStateExercise");
  ASSERT_GT(after.hit - start.hit, 10) << "the class should have been boxed";
  EXPECT_TRUE(allocating.empty()) << Described(allocating, quiet);
}

TEST_F(QuietFrames, OfASongHandingOverToTheNextAllocateNothing) {
  ToMenu();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->StartClass("Double Time")) << player->Failure();
  ASSERT_TRUE(player->Until([&] { return player->CurrentStatus().spawned > 0; }, 60))
      << player->Failure();
  // On to the last seconds of the first song: its end, the gap and the next song's start are
  // counted, as are its first cues.
  auto* current = *Zentri::CurrentWorkout::instance;
  ASSERT_TRUE(current && current->_workout && current->_workout->songs);
  const auto* audio = (*current->_workout->songs)[0].GetFirstAudioAction();
  ASSERT_TRUE(audio && audio->audioClip);
  auto* timeline = World().FindObjectOfType<Zentri::MusicActions::MusicActionSequencer>();
  auto* exercise = World().FindObjectOfType<Zentri::GameStateExercise>();
  ASSERT_TRUE(timeline && exercise);
  timeline->SeekToTime(audio->audioClip->Length() - 6);
  ASSERT_TRUE(player->Wait(1)) << player->Failure();
  ASSERT_EQ(exercise->currentSong, 0);
  StartCounting();
  int quiet = 0;
  int spawnedInSecond = -1;
  const auto allocating = Count(
      30,
      [&] {
        if (exercise->currentSong != 1 || !exercise->hasStarted) return false;
        if (spawnedInSecond < 0) spawnedInSecond = player->CurrentStatus().spawned;
        return player->CurrentStatus().spawned > spawnedInSecond + 3;
      },
      quiet);
  ASSERT_EQ(player->CurrentStatus().state, "GameStateExercise");
  ASSERT_EQ(exercise->currentSong, 1) << "the second song should have started";
  ASSERT_GT(player->CurrentStatus().spawned, spawnedInSecond + 3)
      << "the second song's cues should have come";
  EXPECT_TRUE(allocating.empty()) << Described(allocating, quiet);
}

}  // namespace
}  // namespace kordo::testing
