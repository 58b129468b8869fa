// The statistics faker, for trying the charts and the statistics history without boxing for
// weeks: it adds made-up sessions of the device's history until their calories reach a target.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace Zentri::Profiles {
struct Stats;
}

namespace Zentri::Robot {

/// Adds sessions to `stats` until their calories reach `targetCalories`: each of a random
/// workout of `workoutIds`, started at a random moment from `from` to `to`, burning from 1 to
/// the calories still missing, with `score` and 0 to 99 seconds. How many were added; none for a
/// target of 0 or below, or without workouts.
int AddRandomSessionsForCalories(Profiles::Stats& stats, int targetCalories,
                                 engine::Clock::WallTime from, engine::Clock::WallTime to,
                                 const std::vector<std::string>& workoutIds, int score,
                                 std::mt19937_64& random, engine::Clock::WallTime now);

/// One made-up weighing: the day (local midnight) and the whole kilograms.
struct FakeWeighing {
  engine::Clock::WallTime day;
  float weightKg = 0;
};

/// The weighings of the weight faker: one a day from 31 days before `now` (at midnight) up to
/// `now`, following one turn of a cosine between 0 and 20 kg.
std::vector<FakeWeighing> FakeWeighings(engine::Clock::WallTime now);

/// In the tools' scene: F9 adds sessions of 1,000 kcal in all over the last three weeks to the
/// device's history and saves it; F8 walks the current profile's weight through a month of
/// made-up weighings and keeps the last.
class StatsTester : public engine::Component {
 public:
  static constexpr int kCalories = 1000;
  static constexpr int kDays = 21;

  /// The sessions added; the history is saved whether or not any were.
  int AddRandomSessionsForCalories(int targetCalories, engine::Clock::WallTime fromTime,
                                   engine::Clock::WallTime toTime);
  /// Sets the current profile's weight once a day for the last month, with the game's date
  /// pinned to each day in turn and then set free again; the account keeps the last weight.
  /// False (logged) without a profile.
  bool AddRandomWeights();
  void Update() override;
};

}  // namespace Zentri::Robot
