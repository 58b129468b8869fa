// Survival through the real game: chosen from the class browser, boxed clean past the end of its
// timeline into the replay, then left alone until the lives run out, with the run stored in the
// profile and on the survival leaderboard. Left early, it leaves nothing behind for the class
// that follows.
#include "journeys/journey_fixture.h"

#include "core/registry/global.h"
#include "core/tools/format.h"
#include "engine/ui/text.h"
#include "platform/user/local_online_service.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "services/analytics/recording_provider.h"
#include "session/counters/lives.h"
#include "session/hud/counter_views.h"
#include "session/survival/game_state_survival.h"
#include "ui/results/post_survival_stats_view.h"

namespace kordo::testing {
namespace {

using Zentri::GameStateSurvival;
using Zentri::MusicActions::MusicActionSequencer;

class SurvivalJourney : public JourneyFromMenu {
 protected:
  static GameStateSurvival* Survival() { return dynamic_cast<GameStateSurvival*>(State()); }
  static int LivesLeft() { return Zentri::Global::Get<Zentri::Lives>()->value(); }
  /// Whether the HUD shows the hearts.
  bool LivesShown() {
    auto* view = World().FindObjectOfType<Zentri::LivesView>(true);
    return view && view->livesGroup && view->livesGroup->ActiveInHierarchy();
  }
  /// Whether the timeline now plays the replay: less than the whole generated run.
  static bool Replaying() {
    auto* survival = Survival();
    auto* timeline = *MusicActionSequencer::instance;
    return survival && timeline && timeline->actionsList() &&
           timeline->actionsList()->size() < survival->actionList.size();
  }

  std::vector<platform::LeaderboardEntry> Leaderboard(const std::string& name) {
    std::vector<platform::LeaderboardEntry> entries;
    player->Host().Online().GetLeaderboardEntries(
        name, 10, platform::LeaderboardStart::Top,
        [&entries](const auto& answer) { entries = answer.value; });
    player->Host().Online().Pump();
    return entries;
  }
};

TEST_F(SurvivalJourney, ACleanBoxerOutlastsTheTimelineAndTheRunIsKeptWhenTheLivesRunOut) {
  ASSERT_TRUE(player->StartSurvival()) << player->Failure();
  EXPECT_EQ(LivesLeft(), 10);
  ASSERT_TRUE(Frames(2));
  EXPECT_TRUE(LivesShown());
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Until([] { return *MusicActionSequencer::travelTimeCue > 0.25; }, 600));
  Look("survival-faster");
  ASSERT_TRUE(Until(Replaying, 1200)) << "the run ended with " << LivesLeft() << " lives";
  EXPECT_EQ(StateName(), "GameStateSurvival");
  EXPECT_GT(LivesLeft(), 5);
  // The replay starts over at the base speed.
  EXPECT_LT(*MusicActionSequencer::travelTimeCue, 0.25);
  ASSERT_TRUE(Frames(10 * 72));

  player->Box(BoxerStyle::Idle);
  const int missedBefore = player->CurrentStatus().missed;
  const int livesBefore = LivesLeft();
  ASSERT_TRUE(player->UntilState("GameStateSurvivalResults", 120)) << player->Failure();
  EXPECT_EQ(LivesLeft(), 0);
  // Each life left went with a miss.
  EXPECT_GE(player->CurrentStatus().missed - missedBefore, livesBefore);
  EXPECT_FALSE(LivesShown());
  EXPECT_TRUE(Shown("Panel_SURVIVALRESULTS"));
  Look("survival-results");

  const auto& result =
      (*Zentri::Profiles::AccountManager::instance)->CurrentProfile()->workoutResults.back();
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.workoutId, "SurvivalWorkout");
  EXPECT_GT(result.kordo.score, 0);
  auto* view = World().FindObjectOfType<Zentri::Kordo::UI::PostSurvivalStatsView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_ScoreLabel->GetText(), std::to_string(result.kordo.score));
  EXPECT_EQ(view->_TimeLabel->GetText(), Tools::Format::SecondsToString(result.duration));
  const auto board = Leaderboard("kordo_survival");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].score, result.kordo.score);

  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
}

TEST_F(SurvivalJourney, AnIdleBoxerLosesAllTenLives) {
  ASSERT_TRUE(player->StartSurvival()) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateSurvivalResults", 300)) << player->Failure();
  const auto status = player->CurrentStatus();
  // The eleventh miss, while the run finishes, changes nothing.
  EXPECT_GE(status.missed, 10);
  EXPECT_EQ(status.lives, 0);
  EXPECT_EQ(status.hit, 0);
}

TEST_F(SurvivalJourney, QuittingLeavesAnUnfinishedRunAndABaseSpeedClass) {
  auto& analytics = RecordingProvider::Listen(World());
  ASSERT_TRUE(player->StartSurvival()) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Until([] { return *MusicActionSequencer::travelTimeCue > 0.05; }, 600));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  EXPECT_EQ(*MusicActionSequencer::travelTimeCue, 0);
  const auto& result =
      (*Zentri::Profiles::AccountManager::instance)->CurrentProfile()->workoutResults.back();
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(result.workoutId, "SurvivalWorkout");
  int quits = 0;
  for (const auto& posted : analytics.posted) {
    if (posted.name != "survival_QUIT") continue;
    ++quits;
    ASSERT_EQ(posted.properties.size(), 1u);
    EXPECT_EQ(posted.properties[0].first, "timeElapsed");
    EXPECT_NEAR(std::get<float>(posted.properties[0].second), result.duration, 1);
  }
  EXPECT_EQ(quits, 1) << "the quit is told once, under its own name";

  // A class after it has no lives, flies its cues for the whole two seconds and ends normally.
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  EXPECT_FALSE(LivesShown());
  ASSERT_TRUE(Until(
      [] { return !(*Zentri::Kordo::MoveCueFactoryKordo::instance)->_activeMoveCues.empty(); },
      60));
  EXPECT_FLOAT_EQ((*Zentri::Kordo::MoveCueFactoryKordo::instance)->latestCue()._speedNormalized,
                  0.5f);
  const int spawned = player->CurrentStatus().spawned;
  ASSERT_TRUE(Frames(72 * 20));
  EXPECT_GT(player->CurrentStatus().spawned, spawned);
  EXPECT_EQ(player->CurrentStatus().lives, 10);
}

}  // namespace
}  // namespace kordo::testing
