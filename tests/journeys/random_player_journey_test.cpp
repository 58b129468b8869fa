// A player who does anything at any moment (clicks whatever shows, Back, looks away, takes the
// headset off) plays on through rounds of game time; after each round the one known way home
// must bring the home panel back, and the game must never end, crash or log an error. Every
// failure names its seed: KORDO_SEED=N repeats it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "app/drive/random_player.h"
#include "journeys/journey_fixture.h"

namespace kordo::testing {
namespace {

/// KORDO_SEED when set; else `seed`, or a new one each run when none is given.
std::uint64_t ChosenSeed(std::optional<std::uint64_t> seed) {
  if (const char* given = std::getenv("KORDO_SEED")) return std::strtoull(given, nullptr, 10);
  return seed ? *seed : std::random_device{}();
}

class RandomPlayerJourney : public JourneyFromMenu {
 protected:
  /// `rounds` rounds of `seconds` of random play, each followed by the way home.
  void Wander(int rounds, double seconds, std::optional<std::uint64_t> fixed) {
    RandomPlayer wanderer(*player, ChosenSeed(fixed));
    const std::string seed = "seed " + std::to_string(wanderer.Seed());
    SCOPED_TRACE(seed + " (KORDO_SEED repeats the run)");
    for (int round = 0; round < rounds; ++round) {
      ASSERT_TRUE(wanderer.Play(seconds)) << "round " << round << ": " << wanderer.Failure() << "\n"
                                          << wanderer.Story();
      ASSERT_TRUE(wanderer.BringHome(600))
          << "round " << round << ": " << wanderer.Failure() << "\n"
          << wanderer.Story();
    }
    for (const auto& line : log.lines) {
      ASSERT_NE(line.type, platform::LogType::Exception) << seed << ": " << line.message;
      ASSERT_NE(line.type, platform::LogType::Error) << seed << ": " << line.message;
    }
  }
};

// The short run keeps to one seed, so that the dev suite repeats; the soak draws new ones.
TEST_F(RandomPlayerJourney, AnythingAtAnyMomentLeavesTheWayHomeOpen) {
  Wander(3, 90, 7);
}

class RandomPlayerSoak : public RandomPlayerJourney {};

TEST_F(RandomPlayerSoak, HoursOfAnythingLeaveTheWayHomeOpen) {
  Wander(40, 300, std::nullopt);  // three hours and twenty minutes of game time
}

}  // namespace
}  // namespace kordo::testing
