// The player's own best scores of one workout, from the profile's stored results: today's,
// yesterday's (both local days, as everywhere else) and of all time.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace Zentri::Profiles {
class Profile;
struct WorkoutResults;
}  // namespace Zentri::Profiles

namespace Zentri::Kordo::UI {

struct MyScoresEntry {
  std::string displayDateToday;
  std::string displayDateYesterday;
  const Profiles::WorkoutResults* bestToday = nullptr;
  const Profiles::WorkoutResults* bestYesterday = nullptr;
  const Profiles::WorkoutResults* bestAllTime = nullptr;
};

struct MyScores {
  /// Local midnight of today and of yesterday.
  engine::Clock::WallTime dateToday{};
  std::string displayDateToday;
  engine::Clock::WallTime dateYesterday{};
  std::string displayDateYesterday;
  const Profiles::Profile* profile = nullptr;

  /// From the current profile.
  MyScores();
  explicit MyScores(const Profiles::Profile* profile) { InitialiseFromProfile(profile); }

  void InitialiseFromProfile(const Profiles::Profile* profile);
  /// The best results stored under the workout's id, or under its name without "_" and blanks;
  /// the earliest of equal scores. The results stay the profile's.
  MyScoresEntry GetMyScoresForWorkout(const std::string& workoutId,
                                      const std::string& gameId) const;
};

/// A date as "29 Dec 2026".
std::string DisplayDate(engine::Clock::WallTime time);

}  // namespace Zentri::Kordo::UI
