// The real game on the virtual clock keeps what a session leaves: the game hands over a finished
// session, quitting writes the account and the statistics history, and the next start reads
// both back.
#include <gtest/gtest.h>

#include "core/tools/system_time.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/kordo_user.h"
#include "services/analytics/analytics_manager.h"
#include "session/exercise/game_state_exercise.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;
using Zentri::Profiles::KordoUser;

class AccountJourney : public Journey {
 protected:
  /// Runs until the account is open.
  bool AccountOpen() {
    return Until(
        [] {
          auto* accounts = *AccountManager::instance;
          return accounts && accounts->isReady;
        },
        30);
  }
};

TEST_F(AccountJourney, AFinishedClassIsStillThereOnTheNextStart) {
  {
    ASSERT_TRUE(AccountOpen()) << player->Failure();
    Zentri::Profiles::SessionSummary session;
    session.workoutId = "Dynamite";
    session.completed = true;
    session.score = 4810;
    session.caloriesBurned = 61.4f;
    session.duration = 540;
    session.highestStreak = 42;
    session.startTime = Tools::SystemTime::Now();
    session.moveStats = {{Zentri::Profiles::EntryMoveIdStats::StatType::Boxing_Hook, {30, 27}}};
    Zentri::StoreSessionResult(session);
    ASSERT_TRUE(Frames(1));
  }
  Restart();  // as the window closing or a signal ends it
  ASSERT_TRUE(player);
  ASSERT_TRUE(AccountOpen()) << player->Failure();
  auto* profile = AccountManager::instance->CurrentProfile();
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(profile->workoutResults.size(), 1u);
  const auto& result = profile->workoutResults[0];
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.kordo.score, 4810);
  EXPECT_EQ(result.kordo.highestStreak, 42);
  ASSERT_EQ(result.kordo.moveStats.size(), 1u);
  EXPECT_EQ(result.kordo.moveStats[0].value._numHit, 27);

  auto* history = KordoUser::instance->StatsData();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(Frames(1));
  const auto* workout = history->Data().WorkoutStats.Get("Dynamite");
  ASSERT_NE(workout, nullptr);
  EXPECT_EQ(workout->_personalHighScore, 4810);
  EXPECT_EQ(history->Data()._totalCaloriesBurnt, 61);

  // With the account open and the headset known, analytics has sent its start event.
  for (int i = 0; i < 10 && !Zentri::Analytics::AnalyticsManager::instance->initialised; ++i) {
    ASSERT_TRUE(Frames(1));
  }
  EXPECT_TRUE(Zentri::Analytics::AnalyticsManager::instance->initialised);
  EXPECT_EQ((*Zentri::Analytics::AnalyticsManager::identity)->profileId, profile->profileId);
}

}  // namespace
}  // namespace kordo::testing
