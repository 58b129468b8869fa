// The real game on the virtual clock keeps what a session leaves: the game hands over a finished
// session, quitting writes the account and the statistics history, and the next start reads
// both back.
#include <gtest/gtest.h>

#include "app/game_host.h"
#include "core/tools/system_time.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "scenes/scene_list.h"
#include "services/analytics/analytics_manager.h"
#include "session/exercise/game_state_exercise.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;
using Zentri::Profiles::KordoUser;

class AccountJourney : public ::testing::Test {
 protected:
  /// Starts the game in `home` and runs until the account is open.
  std::unique_ptr<GameHost> Start() {
    Zentri::RegisterScenes();
    std::string error;
    auto host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    EXPECT_TRUE(host) << error;
    if (!host) return nullptr;
    EXPECT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
    const double end = host->World().time.time + 30;
    while (host->World().time.time < end && host->Step()) {
      auto* accounts = *AccountManager::instance;
      if (accounts && accounts->isReady) return host;
    }
    ADD_FAILURE() << "the account did not open";
    return nullptr;
  }

  LogCapture log;
  TempFolder home;
};

TEST_F(AccountJourney, AFinishedClassIsStillThereOnTheNextStart) {
  {
    auto host = Start();
    ASSERT_TRUE(host);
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
    host->Step();
    host->Shutdown();  // as the window closing or a signal ends it
  }

  auto host = Start();
  ASSERT_TRUE(host);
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
  host->Step();
  const auto* workout = history->Data().WorkoutStats.Get("Dynamite");
  ASSERT_NE(workout, nullptr);
  EXPECT_EQ(workout->_personalHighScore, 4810);
  EXPECT_EQ(history->Data()._totalCaloriesBurnt, 61);

  // With the account open and the headset known, analytics has sent its start event.
  for (int i = 0; i < 10 && !Zentri::Analytics::AnalyticsManager::instance->initialised; ++i) {
    host->Step();
  }
  EXPECT_TRUE(Zentri::Analytics::AnalyticsManager::instance->initialised);
  EXPECT_EQ((*Zentri::Analytics::AnalyticsManager::identity)->profileId, profile->profileId);
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Error) << line.message;
  }
}

}  // namespace
}  // namespace kordo::testing
