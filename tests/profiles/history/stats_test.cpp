/*
 * Checks the workout history, first as data and then as a file. Sessions open under a workout's
 * id, and closing one adds its figures to that workout and to the overall totals. RecordSession
 * enters a finished summary in the same records. The later tests run the component that keeps this
 * history in userstats.inf, where a load or a save takes effect once the world has been stepped.
 */
#include "profiles/history/stats.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "profiles/history/save_file_stats.h"
#include "profiles/results/file_time.h"
#include "profiles/results/workout_results.h"
#include "support/world_fixture.h"

namespace Zentri::Profiles {
namespace {

using namespace std::chrono_literals;
using kordo::testing::DataFolders;

// One fixed moment in place of the clock, so that limits tested to the second stay exact.
const auto kNow = FromFileTime(134'100'000'000'000'000LL);

TEST(StatisticsHistory, SessionsOpenPerWorkoutAndADoubleOpenDropsTheFirst) {
  Stats stats;
  // The 99 is a marker: it would still be there if opening A again handed back the same session.
  stats.OpenNewSession("A").Score = 99;
  stats.OpenNewSession("B");
  auto& again = stats.OpenNewSession("A");
  EXPECT_EQ(again.Score, 0);
  ASSERT_EQ(stats.WorkoutStats._array.size(), 2u);
  EXPECT_EQ(stats.WorkoutStats._array[0]._workoutId._id, "A");
  EXPECT_EQ(stats.WorkoutStats._array[1]._workoutId._id, "B");
  EXPECT_EQ(stats.currentSessionStats(), &again);

  // The fraction is cut off and not rounded, so 123.9 counts as 123 in both totals.
  stats.CloseSession("A", 123.9f, 500, 60, kNow - 1h, kNow);
  EXPECT_EQ(stats._totalCaloriesBurnt, 123);
  EXPECT_EQ(stats.WorkoutStats.Get("A")->_totalCaloriesBurnt, 123);
  // B was opened and never closed, yet closing A leaves no current session.
  EXPECT_EQ(stats.currentSessionStats(), nullptr);
  stats.CloseSession("A", 50, 1, 1, kNow, kNow);  // nothing open: nothing happens
  EXPECT_EQ(stats._totalCaloriesBurnt, 123);
}

TEST(StatisticsHistory, ClosingKeepsTheFirstBestAndPrunesPastThirtyOneDays) {
  WorkoutStats workout("A");
  const struct {
    engine::Clock::WallTime started;
    int score;
  } sessions[] = {
      {kNow - 31 * 24h - 1s, 700},  // gone at the next close
      {kNow - 30 * 24h, 900},
      {kNow - 1h, 900},
  };
  for (const auto& s : sessions) {
    workout.OpenNewSession();
    workout.CloseSession(10, s.score, 60, s.started, kNow);
  }
  // The session that began 31 days and a second ago is gone, while the one from 30 days ago stays.
  ASSERT_EQ(workout.SessionHistory.size(), 2u);
  EXPECT_EQ(workout.SessionHistory[0].TimeStarted(), kNow - 30 * 24h);
  ASSERT_TRUE(workout.BestSession);
  // Both remaining sessions scored 900; the earlier one keeps its place, so a later session has to
  // do better to replace it.
  EXPECT_EQ(workout.BestSession->TimeStarted(), kNow - 30 * 24h);
  EXPECT_EQ(workout._personalHighScore, 900);
  // Pruning takes a session out of the history but not out of the sums: 700 + 900 + 900 makes
  // 2500, and three times 10 kcal makes 30.
  EXPECT_EQ(workout.AllSessions.Score, 2500);
  EXPECT_EQ(workout._totalCaloriesBurnt, 30);

  SessionStats combined;
  // Both ends of the range belong to it, as each session starts exactly on one of them.
  EXPECT_EQ(workout.GetCombinedStats(kNow - 30 * 24h, kNow - 1h, combined), 2);
  EXPECT_EQ(combined.Score, 1800);
  SessionStats none;
  // Moved inwards at both ends, the range holds neither session.
  EXPECT_EQ(workout.GetCombinedStats(kNow - 29 * 24h, kNow - 2h, none), 0);
}

TEST(StatisticsHistory, AFinishedSessionIsRecordedWithItsCounts) {
  Stats stats;
  SessionSummary summary;
  summary.workoutId = "Dynamite";
  summary.caloriesBurned = 40.7f;
  summary.score = 1234;
  summary.highestStreak = 17;
  summary.startTime = kNow - 10min;
  summary.moveStats = {{EntryMoveIdStats::StatType::Boxing_Jab, {10, 9}}};
  // No session is opened by hand: RecordSession enters a whole one under the summary's id, and the
  // 40.7 kcal become 40.
  RecordSession(stats, summary, kNow);
  const auto* workout = stats.WorkoutStats.Get("Dynamite");
  ASSERT_NE(workout, nullptr);
  ASSERT_NE(workout->LastSession(), nullptr);
  EXPECT_EQ(workout->LastSession()->CaloriesBurnt, 40);
  EXPECT_EQ(workout->LastSession()->HighestStreak, 17);
  EXPECT_EQ(workout->LastSession()->_moveStats._entries, summary.moveStats);
  EXPECT_EQ(workout->_personalHighScore, 1234);
}

class SaveFileStatsTest : public kordo::testing::WorldTest {
 protected:
  DataFolders folders;
  kordo::testing::LogCapture log;
  std::filesystem::path File() const { return folders.writable / "userstats.inf"; }
  // A second component made in the same test finds the file the first one left, which stands for
  // the next start of the game.
  SaveFileStats& Make() { return engine::CreateObject("Stats").AddComponent<SaveFileStats>(); }
};

TEST_F(SaveFileStatsTest, AFirstStartIsReadyAndEmptyAndWhatIsSavedLoadsNextTime) {
  auto& first = Make();
  Step();
  EXPECT_EQ(first.state(), SaveFileStats::State::Ready);
  // Having no file yet is a normal start and must not be logged as an error.
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  first.Data().OpenNewSession("A");
  first.Data().CloseSession("A", 20, 300, 60, kNow, kNow);
  first.Save();
  first.Load();  // dropped: a save is waiting
  Step();
  EXPECT_TRUE(log.Contains("Stats saved"));

  auto& next = Make();
  Step();
  EXPECT_TRUE(log.Contains("Stats loaded"));
  EXPECT_EQ(next.Data()._totalCaloriesBurnt, 20);
  EXPECT_EQ(next.Data().WorkoutStats.Get("A")->_personalHighScore, 300);
}

TEST_F(SaveFileStatsTest, AFailedWriteLeavesItReadyForTheNext) {
  auto& stats = Make();
  Step();
  // A directory under the file's name blocks the write. It is empty, so the plain remove below can
  // clear it again.
  std::filesystem::create_directories(File());  // the file cannot be replaced
  stats.Data()._totalCaloriesBurnt = 5;
  stats.Save();
  Step();
  EXPECT_EQ(stats.state(), SaveFileStats::State::Ready);
  EXPECT_TRUE(log.Contains("could not be saved"));

  std::filesystem::remove(File());
  stats.Save();
  Step();
  // The 5 was set before the failed save, so finding it now shows that the failure did not lose
  // the data in memory.
  EXPECT_NE(DataFolders::Read(File()).find("\"_totalCaloriesBurnt\": 5"), std::string::npos);
}

TEST_F(SaveFileStatsTest, AFileThatDoesNotReadGivesAnEmptyRecordAndIsKeptAside) {
  DataFolders::Write(File(), "{\"data\": [1, 2");
  auto& stats = Make();
  Step();
  EXPECT_EQ(stats.state(), SaveFileStats::State::Ready);
  EXPECT_TRUE(stats.Data().WorkoutStats._array.empty());
  EXPECT_TRUE(log.Contains("TODO : save file stats not loaded"));
  // The old bytes are kept unchanged under another name, so a later save to userstats.inf cannot
  // destroy them.
  EXPECT_EQ(DataFolders::Read(folders.writable / "userstats.inf.unreadable"), "{\"data\": [1, 2");
}

}  // namespace
}  // namespace Zentri::Profiles
