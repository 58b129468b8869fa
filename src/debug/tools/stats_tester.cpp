/*
 * Generates made-up sessions and weighings and feeds them to the live history and profile. The
 * free functions produce the data from their arguments alone; the component's methods look up the
 * current user, catalogue, score and clock, pass them on and save the result. Update ties the two
 * jobs to F8 and F9, and they share no state of the component.
 */
#include "debug/tools/stats_tester.h"

#include <chrono>
#include <cmath>

#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_id.h"
#include "content/workouts/workout_playlist.h"
#include "core/registry/global.h"
#include "core/tools/system_time.h"
#include "engine/core/world.h"
#include "engine/ui/base_input.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "profiles/history/save_file_stats.h"
#include "profiles/history/stats.h"
#include "session/counters/score.h"
#include "ui/results/activity_windows.h"

namespace Zentri::Robot {

int AddRandomSessionsForCalories(Profiles::Stats& stats, int targetCalories,
                                 engine::Clock::WallTime from, engine::Clock::WallTime to,
                                 const std::vector<std::string>& workoutIds, int score,
                                 std::mt19937_64& random, engine::Clock::WallTime now) {
  // Also protects the index draw below, where `size() - 1` would wrap round to a huge number for
  // an empty list.
  if (workoutIds.empty()) return 0;
  const auto span = to - from;
  int added = 0;
  // Each session burns at least 1 and at most what is missing, so the loop ends and the sum meets
  // the target exactly: for 1,000, draws of 600, 300 and 100 make three sessions. The order of the
  // draws matters to anyone who relies on a fixed seed.
  for (int burnt = 0; burnt < targetCalories; ++added) {
    const double fraction = std::uniform_real_distribution<double>(0, 1)(random);
    // Multiplying by a double gives a fractional duration, which has to be cast back to the
    // clock's own ticks.
    const auto moment =
        from + std::chrono::duration_cast<engine::Clock::WallTime::duration>(span * fraction);
    const auto& workoutId =
        workoutIds[std::uniform_int_distribution<std::size_t>(0, workoutIds.size() - 1)(random)];
    const int calories = std::uniform_int_distribution<int>(1, targetCalories - burnt)(random);
    const auto seconds = static_cast<float>(std::uniform_int_distribution<int>(0, 99)(random));
    stats.OpenNewSession(workoutId);
    stats.CloseSession(workoutId, static_cast<float>(calories), score, seconds, moment, now);
    burnt += calories;
  }
  return added;
}

std::vector<FakeWeighing> FakeWeighings(engine::Clock::WallTime now) {
  // One turn of the cosine over the month.
  constexpr double kAngleStep = 0.2026834;
  constexpr int kDaysBack = 31;
  std::vector<FakeWeighing> weighings;
  double angle = 0;
  // Both ends count, so the shifts from -31 to 0 give 32 days.
  for (int shift = -kDaysBack; shift <= 0; ++shift, angle += kAngleStep) {
    const auto day = Kordo::UI::LocalMidnight(now, shift);
    if (day > now) break;
    // The inner cast drops the fraction to leave whole kilograms: the first day has cosine 1 and
    // gives 20, the second about 0.98, so 19.8 becomes 19.
    weighings.push_back({day, static_cast<float>(static_cast<int>(std::cos(angle) * 10 + 10))});
  }
  return weighings;
}

bool StatsTester::AddRandomWeights() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  if (!profile) {
    platform::Log::Error("No profile to weigh");
    return false;
  }
  profile->settings.weightKg = 70;
  // The whole list is worked out before the date is first pinned, so moving the clock cannot shift
  // its days.
  const auto weighings = FakeWeighings(::Tools::SystemTime::Now());
  // The date is pinned before each weight is set, so code that reads the game's clock at that
  // point sees the day of the weighing. The clock is set free before the account is saved.
  for (const auto& weighing : weighings) {
    ::Tools::SystemTime::SetDateTime(weighing.day);
    profile->settings.weightKg = weighing.weightKg;
  }
  ::Tools::SystemTime::ResetDateTime();
  accounts->SaveChanges();
  platform::Log::Info("Weighed the profile on {} days; it now weighs {} kg", weighings.size(),
                      profile->settings.weightKg);
  return true;
}

int StatsTester::AddRandomSessionsForCalories(int targetCalories, engine::Clock::WallTime fromTime,
                                              engine::Clock::WallTime toTime) {
  auto* user = *Profiles::KordoUser::instance;
  auto* history = user ? user->StatsData() : nullptr;
  if (!history) {
    platform::Log::Error("No statistics history to add sessions to");
    return 0;
  }
  // The classes of the catalogue stand in for the older registry's workouts, which this game
  // does not ship.
  std::vector<std::string> ids;
  if (auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
      catalogue && catalogue->workoutList) {
    for (const auto& workout : *catalogue->workoutList) {
      // Entries without a definition are passed over; if none is left, no session is added.
      if (workout.definition) ids.push_back(workout.workoutId().Text());
    }
  }
  int score = 0;
  // Every added session gets the score counter's present value, or 0 when no counter is
  // registered.
  if (auto* counter = Global::Get<Score>()) score = counter->value();
  // The `Robot::` prefix is needed: inside the class the plain name finds the member function,
  // which hides the free one.
  const int added = Robot::AddRandomSessionsForCalories(
      history->Data(), targetCalories, fromTime, toTime, ids, score,
      engine::World::Current().random.Engine(), ::Tools::SystemTime::Now());
  history->Save();
  platform::Log::Info("Added {} made-up sessions of {} kcal in all", added, targetCalories);
  return added;
}

void StatsTester::Update() {
  const auto* keys = engine::BaseInput::State();
  if (!keys) return;
  if (keys->Pressed(platform::Key::F8)) AddRandomWeights();
  if (!keys->Pressed(platform::Key::F9)) return;
  // Read once and used for both ends, so the range is exactly 21 days long.
  const auto now = ::Tools::SystemTime::Now();
  AddRandomSessionsForCalories(kCalories, now - std::chrono::hours(24 * kDays), now);
}

}  // namespace Zentri::Robot
