// The achievements: what each kind of condition asks of a workout, and the manager in a world
// with an account, unlocking on the local online service.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "core/tools/system_time.h"
#include "engine/records/json.h"
#include "profiles/account/account_fixture.h"
#include "profiles/account/profile.h"
#include "profiles/achievements/achievement_definitions.h"
#include "profiles/achievements/achievement_manager.h"
#include "profiles/online_boards_fixture.h"
#include "profiles/results/file_time.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Kordo {
namespace {

using Profiles::SessionSummary;
using Profiles::WorkoutResults;
using Mode = GlobalStateTracking::ExcerciseMode;

/// A local time in the zone the test runs in.
engine::Clock::WallTime Local(int day, int hour, int minute = 0) {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  // Months count from zero in std::tm, so 11 is December and Local(29, 15) is 29 December 2026 at
  // 15:00.
  tm.tm_mon = 11;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A negative value lets mktime find out for itself whether summer time applies.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Builds a completed workout from a few figures: Result("a", 3, 39, 40) lasts 180 s, burns 24 kcal
// and hits 39 of 40 jabs. With no cues the move list stays empty, which is how the case without a
// hit rate is made.
WorkoutResults Result(const std::string& id, float minutes, int hits, int cues, int streak = 0,
                      const std::string& mode = "Workout") {
  WorkoutResults r;
  r.workoutId = id;
  r.completed = true;
  r.duration = minutes * 60;
  r.caloriesBurned = minutes * 8;
  r.kordo.gameMode = mode;
  r.kordo.highestStreak = streak;
  if (cues > 0) {
    Profiles::EntryMoveIdStats jabs;
    jabs.key = Profiles::EntryMoveIdStats::StatType::Boxing_Jab;
    jabs.value._numGenerated = cues;
    jabs.value._numHit = hits;
    r.kordo.moveStats.push_back(jabs);
  }
  return r;
}

/// The table's record of that id, with its window opened now.
Achievement Fresh(int id) {
  // The list is copied, so it does not depend on the temporary definition object, which ends with
  // this statement.
  auto list = *XPAchievementsDefinitionOculus().GetAchievementsList();
  // Records are found by position, id 1 at index 0; the check below catches a table that is out of
  // order.
  auto a = list.at(static_cast<std::size_t>(id - 1));
  EXPECT_EQ(a.achievementID, id);
  if (a.durationInDays > 0) a.ResetAchievement();
  return a;
}

// Holds the clock at 29 December 2026, 15:00, so that windows opened by Fresh end at a known time.
// The clock is static state and has to be given back, or later tests would run on that date.
class AchievementRules : public ::testing::Test {
 protected:
  void SetUp() override { Tools::SystemTime::SetDateTime(Local(29, 15)); }
  void TearDown() override { Tools::SystemTime::ResetDateTime(); }
};

TEST_F(AchievementRules, OneWorkoutConditions) {
  struct Case {
    int id;
    WorkoutResults result;
    bool reached;
    const char* why;
  };
  // Ids 4, 7 and 21 are each tried on both sides of their limit. Lengths are given in minutes, so
  // 299.0f / 60 becomes 299 s once Result has multiplied it by 60.
  const Case cases[] = {
      {4, Result("a", 3, 40, 40), true, "every cue hit"},
      {4, Result("a", 3, 39, 40), false, "one missed"},
      {4, Result("a", 3, 0, 0), false, "no cue at all has no hit rate to reach"},
      {7, Result("a", 3, 5, 9, 10), true, "a streak of 10"},
      {7, Result("a", 3, 5, 9, 9), false, "9 is short"},
      {21, Result("mix", 5, 1, 2, 0, "Training"), true, "300 s of training"},
      {21, Result("mix", 299.0f / 60, 1, 2, 0, "Training"), false, "299 s"},
      {21, Result("mix", 10, 1, 2, 0, "Workout"), false, "a class is no mix"},
  };
  for (const auto& c : cases) {
    // A new record for each case, since UpdateAchievement keeps progress in the record it is
    // called on.
    auto a = Fresh(c.id);
    EXPECT_EQ(a.UpdateAchievement(c.result), c.reached) << a.achievmentName << ": " << c.why;
  }
  // The same figures reach this goal in the table above, so only the missing completion can refuse
  // it.
  auto unfinished = Result("a", 3, 40, 40);
  unfinished.completed = false;
  auto punch = Fresh(4);
  EXPECT_FALSE(punch.UpdateAchievement(unfinished));
}

TEST_F(AchievementRules, DifferentWorkoutsCountOnceAndSurvivalNever) {
  auto pro = Fresh(2);
  // Ten rounds of one class would reach the goal if rounds were counted; by their shared id they
  // count as one class.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(pro.UpdateAchievement(Result("same", 3, 9, 10)));
  // All cues are hit here, so the mode alone keeps this run from counting.
  EXPECT_FALSE(pro.UpdateAchievement(Result("run", 3, 10, 10, 0, "Survival")));
  EXPECT_FALSE(pro.UpdateAchievement(Result("weak", 3, 8, 10))) << "80 % is not enough";
  // With "same" these eight make nine classes at 90 %, one short of the ten needed.
  for (int i = 1; i < 9; ++i) {
    EXPECT_FALSE(pro.UpdateAchievement(Result("c" + std::to_string(i), 3, 9, 10)));
  }
  EXPECT_TRUE(pro.UpdateAchievement(Result("c9", 3, 9, 10))) << "the tenth different class";
}

TEST_F(AchievementRules, MinutesCountWithinTheirWeekAndStartAgainAfterIt) {
  auto hitting = Fresh(12);
  EXPECT_FALSE(hitting.UpdateAchievement(Result("a", 25, 1, 2)));
  EXPECT_TRUE(hitting.UpdateAchievement(Result("b", 10, 1, 2))) << "35 of 30 minutes";

  auto later = Fresh(12);
  EXPECT_FALSE(later.UpdateAchievement(Result("a", 25, 1, 2)));
  // Saved after the window ended: the record starts again and this workout counts for nothing.
  Tools::SystemTime::SetDateTime(Local(29, 15) + std::chrono::hours(24 * 8));
  // 40 minutes would pass the 30 on their own, so false shows that the workout which finds the
  // window closed is dropped. Only the next one, of 20 minutes, goes into the new window.
  EXPECT_FALSE(later.UpdateAchievement(Result("b", 40, 1, 2)));
  EXPECT_EQ(later.cumulativeMinutes, 0);
  EXPECT_FALSE(later.UpdateAchievement(Result("b", 20, 1, 2)));
  EXPECT_FLOAT_EQ(later.cumulativeMinutes, 20);
}

TEST_F(AchievementRules, TheWindowsEndIsStoredAsItsWallClockReading) {
  auto week = Fresh(12);
  // The window is counted from the midnight that began its first day: opened on 29 December at
  // 15:00, it ends on 5 January at 00:00, which is 6 days and 9 hours later.
  EXPECT_EQ(week.endTime, Local(29, 0) + std::chrono::hours(24 * 7));
  // The stored count reads the local midnight as if it were UTC, so it is the same number in each
  // zone. EndTimeFromStored has to read it back as local time to arrive at the same moment.
  week.EndTimeToStored();
  auto copy = week;
  // Cleared so that only the stored count can bring the end time back.
  copy.endTime = {};
  copy.EndTimeFromStored();
  EXPECT_EQ(copy.endTime, week.endTime);
  // 5 January 2027 at midnight on the wall clock, whatever the zone.
  EXPECT_EQ((week.endTimeUtc - Profiles::kFileTimeUnixEpoch) / 10'000'000, 1799107200);
  // A one-digit id is padded to two digits. 30 lies past the 22 records of the table and comes
  // back as the bare number.
  EXPECT_EQ(PlatformAchievementName(7), "ACHIEVEMENT_07");
  EXPECT_EQ(PlatformAchievementName(30), "30");
}

class AchievementManagerTest : public kordo::testing::AccountWorld {
 protected:
  // The clock is set before the account opens, because a new profile's windows take their end from
  // the current time. The service and the achievement manager also exist before OpenAccount, so
  // they are there when the first profile appears.
  void SetUp() override {
    Tools::SystemTime::SetDateTime(Local(29, 15));
    StartPlatform("en-EN");
    online.emplace(folders.writable / "online", *user);
    achievements = &engine::CreateObject("Achievements").AddComponent<AchievementManager>();
    OpenAccount();
    Step(2);
  }
  // The clock and the exercise mode are static and outlive the world, so both are put back for the
  // next test.
  void TearDown() override {
    Tools::SystemTime::ResetDateTime();
    GlobalStateTracking::excerciseMode = Mode::None;
  }

  // Ends a workout the way the game does, by saving a summary through the account manager. The
  // mode is not part of the summary as filled here; it goes into the global state, and this has to
  // happen before the save.
  void Play(float minutes, int hits, int cues, int streak, const std::string& id = "a",
            Mode mode = Mode::Workout) {
    GlobalStateTracking::excerciseMode = mode;
    SessionSummary s;
    s.completed = true;
    s.workoutId = id;
    s.duration = minutes * 60;
    s.caloriesBurned = minutes * 8;
    s.highestStreak = streak;
    // Taken from the test's clock, so the workout falls on the day the test has set.
    s.startTime = Tools::SystemTime::Now();
    Profiles::EntryMoveIdStats jabs;
    jabs.key = Profiles::EntryMoveIdStats::StatType::Boxing_Jab;
    jabs.value._numGenerated = cues;
    jabs.value._numHit = hits;
    if (cues > 0) s.moveStats.push_back(jabs);
    manager->SaveWorkoutResults(s);
  }
  /// What the service keeps as unlocked, read from its file without asking it.
  std::vector<std::string> Unlocked() const {
    online->service.WaitForWrites();  // the service writes its files beside the game
    std::ifstream in(folders.writable / "online" / "achievements.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> names;
    for (auto at = text.find("ACHIEVEMENT_"); at != std::string::npos;
         at = text.find("ACHIEVEMENT_", at + 1)) {
      // The prefix has 12 characters and the number two, so 14 cut out a whole name such as
      // ACHIEVEMENT_04. Names stay in file order and a repeated one would show up twice.
      names.push_back(text.substr(at, 14));
    }
    return names;
  }
  /// The achieved records as the profile stores them.
  static std::vector<int> StoredAchieved(const Profiles::Profile& profile) {
    // Parsing the profile's text, and not asking the manager's live list, is what lets the tests
    // tell a goal that was reached from one that was stored.
    AchievementWrapper stored;
    EXPECT_TRUE(engine::FromJson(profile.achievementsJSON, stored));
    std::vector<int> ids;
    for (const auto& a : stored.achievements) {
      if (a.achieved) ids.push_back(a.achievementID);
    }
    return ids;
  }

  std::optional<kordo::testing::OnlineBoards> online;
  AchievementManager* achievements = nullptr;
};

TEST_F(AchievementManagerTest, ANewProfileOpensItsWindowsAndStoresThem) {
  auto& profile = *manager->CurrentProfile();
  ASSERT_FALSE(profile.achievementsJSON.empty());
  EXPECT_TRUE(manager->isDirty);
  AchievementWrapper stored;
  ASSERT_TRUE(engine::FromJson(profile.achievementsJSON, stored));
  ASSERT_EQ(stored.achievements.size(), 22u);
  int windows = 0;
  for (auto a : stored.achievements) {
    // A record without a duration has no window, so there is no end time to compare.
    if (a.durationInDays <= 0) continue;
    ++windows;
    // Writes endTime from its stored form, which is why the loop works on copies.
    a.EndTimeFromStored();
    EXPECT_EQ(a.endTime, Local(29, 0) + std::chrono::hours(24 * a.durationInDays))
        << a.achievmentName;
  }
  EXPECT_EQ(windows, 6);
}

TEST_F(AchievementManagerTest, OneWorkoutUnlocksInTableOrderOneAtATimeAndStoresOnceAfter) {
  // All 30 cues hit reach 4, and a streak of 30 reaches 7 and 8 but not 9, which a later test gets
  // with 50.
  Play(4, 30, 30, 30);  // Punch Perfect, Streak Beginner, Streak Novice
  auto& profile = *manager->CurrentProfile();
  EXPECT_TRUE(StoredAchieved(profile).empty()) << "nothing is stored before the platform answers";
  online->Pump();
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"ACHIEVEMENT_04"}) << "one request at a time";
  EXPECT_TRUE(StoredAchieved(profile).empty());
  // Each answer lets the next request go out, and the profile is written only when the queue has
  // run empty. Pumps beyond that change nothing.
  for (int i = 0; i < 5; ++i) online->Pump();
  EXPECT_EQ(Unlocked(),
            (std::vector<std::string>{"ACHIEVEMENT_04", "ACHIEVEMENT_07", "ACHIEVEMENT_08"}));
  EXPECT_EQ(StoredAchieved(profile), (std::vector<int>{4, 7, 8}));
  EXPECT_TRUE(achievements->completedAchievements.empty());

  // The tutorial is reached once.
  achievements->CompleteTutorialAchievement();
  // A second call on a record already achieved must not add another unlock: three names become
  // four, not five.
  achievements->CompleteTutorialAchievement();
  for (int i = 0; i < 3; ++i) online->Pump();
  EXPECT_EQ(Unlocked().size(), 4u);
  // The tutorial was unlocked last but stands first, because the stored list keeps the table's
  // order.
  EXPECT_EQ(StoredAchieved(profile), (std::vector<int>{1, 4, 7, 8}));
}

TEST_F(AchievementManagerTest, RefusedUnlocksStillMoveTheQueueOnAndKeepWhatWasReached) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // service is asked to unlock anything.
  std::ofstream(folders.writable / "online" / "achievements.json") << "not json";
  Play(4, 30, 30, 30);
  for (int i = 0; i < 4; ++i) online->Pump();
  EXPECT_TRUE(achievements->completedAchievements.empty());
  // The goals count as achieved in the profile even though the platform refused them; otherwise a
  // broken service file would cost the player what was earned.
  EXPECT_EQ(StoredAchieved(*manager->CurrentProfile()), (std::vector<int>{4, 7, 8}));
  EXPECT_TRUE(log.Contains("Error: achievements.json is not a JSON object"));
}

TEST_F(AchievementManagerTest, UnlocksInFlightGoToTheProfileThatEarnedThem) {
  // A copy of the id, used to find this profile again once CreateProfile has added to the list.
  const std::string first = manager->CurrentProfile()->profileId;
  Play(4, 30, 30, 30);
  // The next workout ends before the platform has answered, then the player moves on.
  Play(4, 10, 10, 10, "b");
  // The current profile changes while the unlocks are still unanswered, so the answers have to
  // reach the profile that earned them and not the one that is current when they arrive.
  manager->CreateProfile("Guest", "en-EN");
  Step();
  for (int i = 0; i < 12; ++i) online->Pump();
  Profiles::Profile* own = nullptr;
  for (auto& p : manager->GetAccount()->profiles) {
    if (p.profileId == first) own = &p;
  }
  ASSERT_TRUE(own);
  EXPECT_EQ(StoredAchieved(*own), (std::vector<int>{4, 7, 8}));
  EXPECT_TRUE(StoredAchieved(*manager->CurrentProfile()).empty());
  // Workout b met 4 and 7 again while their unlocks were still waiting, yet no name appears twice.
  EXPECT_EQ(Unlocked().size(), 3u);

  // Back on the first profile, its list holds what it reached.
  manager->SelectProfile(*own);
  // A streak of 50 adds 9 alone, since this profile has already achieved 4, 7 and 8, so there is
  // one unlock to wait for.
  Play(4, 30, 30, 50);
  for (int i = 0; i < 3; ++i) online->Pump();
  EXPECT_EQ(StoredAchieved(*own), (std::vector<int>{4, 7, 8, 9}));
}

TEST_F(AchievementManagerTest, CalorieGoalsAreReachedByWeeksOfClassesOnTheirOwnDays) {
  auto& profile = *manager->CurrentProfile();
  // Looks in the stored text, so a goal shows here only after its unlock has been answered and the
  // queue is empty.
  const auto has = [&](int id) {
    const auto stored = StoredAchieved(profile);
    return std::find(stored.begin(), stored.end(), id) != stored.end();
  };
  int day = 0;
  float total = 0;
  // One day's classes, at 8 kcal a minute; 80 % of cues hit, so no hit-rate goal interferes.
  // Each day the game is started again, which opens the day's windows.
  const auto playDay = [&](std::initializer_list<float> classes) {
    Tools::SystemTime::SetDateTime(Local(29, 9) + std::chrono::hours(24 * day++));
    achievements->ProfileChanged();
    int n = 0;
    for (const float minutes : classes) {
      // The day has already moved on by one, so the first id is day1-0, and no two classes share
      // an id.
      Play(minutes, 8, 10, 5, "day" + std::to_string(day) + "-" + std::to_string(n++));
      total += minutes * 8;
      // Enough rounds to empty the queue before the next class, so the checks after each day see
      // what was stored.
      for (int i = 0; i < 16; ++i) online->Pump();
    }
  };

  playDay({40});  // 320 kcal
  EXPECT_TRUE(has(15));
  EXPECT_FALSE(has(16));
  // Three days of 320 kcal make 960 together, well over 600, so the goal staying open shows that
  // days are kept apart.
  playDay({40});
  playDay({40});
  EXPECT_FALSE(has(16)) << "600 kcal on no single day";
  playDay({40, 40});  // 640 in a day
  EXPECT_TRUE(has(16));
  EXPECT_FALSE(has(17));
  playDay({45, 45, 45});  // 1080 in a day
  EXPECT_TRUE(has(17));

  // The lifetime goals count every completed class, whatever its day.
  const struct {
    int id;
    float kcal;
  } lifetime[] = {{18, 2500}, {19, 5000}, {20, 10000}};
  for (const auto& [id, kcal] : lifetime) {
    SCOPED_TRACE(id);
    // Stops one day short of the goal. The days above add up to 2680 kcal, so 2500 is already
    // passed and neither loop runs. For 5000 the first loop ends at 4920 with the goal still open,
    // and the second plays one day more, to 5240.
    while (total + 320 < kcal) {
      playDay({40});
      ASSERT_FALSE(has(id)) << total << " kcal";
    }
    while (total < kcal) playDay({40});
    EXPECT_TRUE(has(id)) << total << " kcal";
  }
  EXPECT_GE(total, 10000);
  // The last loop goes from 9720 to 10040, so the goal was crossed by one single day.
  EXPECT_LT(total, 10000 + 320);
}

}  // namespace
}  // namespace Zentri::Kordo
