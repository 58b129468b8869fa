/*
 * Checks what is stored for a player and what is computed from it. The record tests write an
 * account or profile as JSON and compare text and members after reading it back. The query tests
 * fill a profile's result list directly, where place in the list and start time are separate
 * things. The statistics tests follow counts from single cues through a session to sums over
 * several results, and the rest cover file times and generated ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/records/json.h"
#include "profiles/account/account.h"
#include "profiles/results/file_time.h"
#include "profiles/results/session_stats.h"

namespace Zentri::Profiles {
namespace {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;
using StatType = EntryMoveIdStats::StatType;

// The game id stays as the constructor sets it, and the queries below find these results under
// "Kordo"; a test that needs another game sets the id itself.
WorkoutResults Result(std::string workoutId, int score, std::int64_t start) {
  WorkoutResults result("a", "p");
  result.workoutId = std::move(workoutId);
  result.kordo.score = score;
  result.startTimeUtc = start;
  return result;
}

// The keys, their order and the defaults of a new profile, as the account file holds them.
TEST(ProfileRecords, ANewProfileIsWrittenWithEveryKeyInOrder) {
  Profile profile("it-IT");
  // An ordered_json keeps the keys as the text has them; the plain json type would sort them by
  // name and hide a changed order.
  const auto json = nlohmann::ordered_json::parse(engine::ToJson(profile));
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"profileId", "accountId", "profileName",
                                            "isDefaultAccount", "settings", "workoutResults",
                                            "achievementsJSON", "newWorkoutsList", "codJSON"}));
  // A list that was never set is written as null, while a new profile's results are an empty
  // array.
  EXPECT_TRUE(json["newWorkoutsList"].is_null());
  EXPECT_EQ(json["workoutResults"], nlohmann::ordered_json::array());
  EXPECT_EQ(engine::ToJson(profile.settings),
            R"({"dailyGoalMinutes":60,"weeklyGoalDays":3,"weightKg":70.0,"heightCm":177,)"
            R"("age":27,"firstPlay":true,"audioLatency":0.05,"gender":0,"iconId":0,)"
            R"("roomOffset":{"x":0.0,"y":0.0,"z":0.0},"globalVolume":1.0,)"
            R"("soundEffectVolume":1.0,"ambientVolume":1.0,"locale":"it-IT",)"
            R"("weightUnitKgs":true,"lightSettings":1,"kordo":{)"
            R"("leftController_offset":{"x":-0.018,"y":-0.018,"z":-0.06},)"
            R"("leftController_lea":{"x":16.0,"y":-2.0,"z":90.0},)"
            R"("rightController_offset":{"x":-0.005,"y":-0.018,"z":-0.06},)"
            R"("rightController_lea":{"x":11.0,"y":14.0,"z":90.0},)"
            R"("trainingDifficulty":0,"colourSwatchName":"default",)"
            R"("lastTrainingMusicPath":"","displayCueMessage":false,"boxingGripAngle":31,)"
            R"("showHeadEffects":true,)"
            R"("default_leftController_offset":{"x":-0.018,"y":-0.018,"z":-0.06},)"
            R"("default_leftController_lea":{"x":16.0,"y":-2.0,"z":90.0},)"
            R"("default_rightController_offset":{"x":-0.005,"y":-0.018,"z":-0.06},)"
            R"("default_rightController_lea":{"x":11.0,"y":14.0,"z":90.0},)"
            R"("trophiesResend":true}})");
}

TEST(ProfileRecords, AnAccountReadsBackAsItWasWritten) {
  Account account;
  account.oculusId = "18446744073709551615";
  auto& profile = account.CreateProfile("Robin", "ja-JP");
  profile.settings.gender = Gender::Other;
  profile.settings.roomOffset = {0.25f, 0, -1.5f};
  profile.settings.kordo.rightController_lea = {350.5f, 0.125f, 90};
  profile.settings.kordo.trainingDifficulty = TrainingDifficulty::Hard;
  // Blank names are dropped when the list is set, so only Dynamite and Blitz are left to be
  // written.
  profile.SetNewWorkouts({"Dynamite", " ", "", "Blitz"});
  profile.codJSON = "[{\"date\":\"20260105\"}]";
  // The extra 7 shows whether the stamp passes through a double. Near 1.34e17 doubles lie 16
  // apart, so it would come back as 134'000'000'000'000'000.
  auto result = Result("Dynamite", 9001, 134'000'000'000'000'000LL + 7);
  result.caloriesBurned = 123.9f;
  result.completed = true;
  result.kordo.gameMode = "Workout";
  result.kordo.moveStats = {{StatType::Boxing_Cross, {40, 35}}, {StatType::Boxing_Block, {3, 0}}};
  profile.AppendWorkoutResults(result);
  // Present but holding only defaults: reading has to keep that apart from a value that is absent.
  account.playlistCloudSave.emplace();

  const auto text = engine::ToJson(account, engine::JsonStyle::Indented);
  Account back;
  ASSERT_TRUE(engine::FromJson(text, back));
  // Writing the copy again also covers members without a check of their own: one that is written
  // but not read shows up here, unless it held its default.
  EXPECT_EQ(engine::ToJson(back, engine::JsonStyle::Indented), text);
  ASSERT_EQ(back.profiles.size(), 1u);
  const auto& read = back.profiles[0];
  EXPECT_EQ(read.settings, profile.settings);
  EXPECT_EQ(read.workoutResults, profile.workoutResults);
  EXPECT_EQ(read.workoutResults[0].startTimeUtc, 134'000'000'000'000'007LL);
  EXPECT_EQ(read.newWorkoutsList, (std::vector<std::string>{"Dynamite", "Blitz"}));
  EXPECT_EQ(back.accountId, account.accountId);
  EXPECT_EQ(read.accountId, account.accountId);
  EXPECT_TRUE(back.playlistCloudSave.has_value());
  EXPECT_NE(text.find("\"key\": 106"), std::string::npos);
}

// Ties go to the earlier entry: two results for A share the top score of 30, and start 2 stands
// before start 4. B's 99 is passed over because the workout id has to match. An unknown workout or
// game gives null.
TEST(ProfileQueries, BestWorkoutIsTheFirstOfEqualTopScores) {
  Profile profile("en-EN");
  profile.workoutResults = {Result("A", 10, 1), Result("A", 30, 2), Result("B", 99, 3),
                            Result("A", 30, 4)};
  ASSERT_NE(profile.GetBestWorkout("A", "Kordo"), nullptr);
  EXPECT_EQ(profile.GetBestWorkout("A", "Kordo")->startTimeUtc, 2);
  EXPECT_EQ(profile.GetBestWorkout("C", "Kordo"), nullptr);
  EXPECT_EQ(profile.GetBestWorkout("A", "Other"), nullptr);
}

// Both bounds count as inside. One tick is 100 nanoseconds, so start - 1 and end + 1 are the
// nearest stamps outside. A result on a bound shared by two neighbouring periods belongs to both.
TEST(ProfileQueries, APeriodIncludesResultsOnItsBounds) {
  const auto day = FromFileTime(133'000'000'000'000'000LL);
  const auto start = ToFileTime(day);
  const auto end = ToFileTime(day + std::chrono::hours(24));
  Profile profile("en-EN");
  profile.workoutResults = {Result("early", 1, start - 1), Result("first", 1, start),
                            Result("last", 1, end), Result("late", 1, end + 1)};
  profile.workoutResults[2].gameId = "Kordo";
  auto other = Result("elsewhere", 1, start + 5);
  other.gameId = "Other";
  profile.workoutResults.push_back(other);

  const auto set = profile.GetWorkoutResultsSet(day, day + std::chrono::hours(24), "Kordo");
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set.results[0].workoutId, "first");
  EXPECT_EQ(set.results[1].workoutId, "last");
  EXPECT_EQ(profile.GetWorkoutResultsSet("Other").size(), 1u);
}

// "Last" goes by place in the list, not by date: of starts 30, 10 and 20 it is B with 20, though C
// is later. Code that wants the latest workout has to sort first.
TEST(ProfileQueries, LastSetHoldsOnlyTheLastResultAndSortingOrdersByStart) {
  Profile profile("en-EN");
  EXPECT_TRUE(profile.GetLastWorkoutResultsSet().empty());
  profile.workoutResults = {Result("C", 0, 30), Result("A", 0, 10), Result("B", 0, 20)};
  EXPECT_EQ(profile.GetLastWorkoutResultsSet().results.at(0).workoutId, "B");
  profile.SortWorkoutResults();
  EXPECT_EQ(profile.workoutResults[0].workoutId, "A");
  EXPECT_EQ(profile.workoutResults[2].workoutId, "C");
}

TEST(ResultRecords, PercentageHitAndMoveStatsOverASet) {
  WorkoutResults none("a", "p");
  EXPECT_TRUE(std::isnan(none.KordoPercentageHit()));
  WorkoutResults some("a", "p");
  some.kordo.moveStats = {{StatType::Boxing_Jab, {6, 5}}, {StatType::Boxing_Hook, {4, 3}}};
  // The share is taken over the sums, (5 + 3) / (6 + 4) = 0.8; averaging the two kinds' own shares
  // would give about 0.79. With no moves at all it is 0 / 0, hence the NaN above.
  EXPECT_FLOAT_EQ(some.KordoPercentageHit(), 0.8f);

  WorkoutResultsSet set{{some, some}};
  const auto jabs = set.GetMoveStats({MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low});
  EXPECT_EQ(jabs, (MoveStats{12, 10}));
  const auto rest = set.GetMoveStats({MoveType::Rest, MoveChannel::Kordo_Center});
  EXPECT_EQ(rest, (MoveStats{0, 0}));
}

// The lane decides as much as the move: a jab in the front lane stays a jab, in the low back lane
// it counts as a cross, and in the centre it has no kind.
TEST(MoveStatistics, EachMoveAndLaneCountsAsItsKind) {
  const struct {
    MoveType type;
    MoveChannel lane;
    StatType expected;
  } cases[] = {
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Front, StatType::Boxing_Jab},
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low, StatType::Boxing_Cross},
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Center, StatType::Unknown},
      {MoveType::Boxing_Hook, MoveChannel::Kordo_Back, StatType::Boxing_Hook},
      {MoveType::Boxing_Hook, MoveChannel::Kordo_Center, StatType::Unknown},
      {MoveType::Boxing_Hook, MoveChannel::Kordo_Front_Low, StatType::Unknown},
      {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front, StatType::Boxing_UpperCut},
      {MoveType::Boxing_Block, MoveChannel::Kordo_Center_Low, StatType::Boxing_Block},
      {MoveType::Boxing_Block, MoveChannel::Kordo_Front, StatType::Unknown},
      {MoveType::Boxing_Dodge, MoveChannel::Kordo_Center, StatType::Boxing_Dodge},
      {MoveType::Boxing_Squat, MoveChannel::Kordo_Center, StatType::Boxing_Squat},
      {MoveType::Boxing_Squat, MoveChannel::Kordo_Center_Low, StatType::Unknown},
      {MoveType::StanceChange, MoveChannel::Kordo_Center, StatType::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryMoveIdStats::StatTypeFromMoveAction({c.type, c.lane}), c.expected)
        << MusicActions::ToString(c.type) << " on " << MusicActions::ToString(c.lane);
  }
}

// The clock covers a shorter span than a 64-bit file time, so stamps beyond it are pinned to its
// ends. Pinning loses the stamp: 0 and the lowest value both become Wall::min(), so neither can be
// converted back.
TEST(FileTimes, ConvertBothWaysAndClampWhatTheClockCannotHold) {
  using Wall = engine::Clock::WallTime;
  for (const std::int64_t stored : {kFileTimeUnixEpoch, std::int64_t{133'000'000'000'000'000}}) {
    EXPECT_EQ(ToFileTime(FromFileTime(stored)), stored);
  }
  const std::pair<std::int64_t, Wall> clamped[] = {
      {0, Wall::min()},  // the year 1601, as a record that never set its date holds
      {std::numeric_limits<std::int64_t>::min(), Wall::min()},
      {std::numeric_limits<std::int64_t>::max(), Wall::max()},
  };
  for (const auto& [stored, expected] : clamped) {
    EXPECT_EQ(FromFileTime(stored), expected) << stored;
  }
}

// Entries stand in the order their kinds first spawn, so the hook leads although a jab hit was
// reported before it. That early hit leaves no trace: the jab ends with two spawned and one hit.
TEST(MoveStatistics, CountingKeepsFirstSpawnOrderAndMergingAddsKindByKind) {
  SessionStats session;
  const MoveAction hook{MoveType::Boxing_Hook, MoveChannel::Kordo_Front};
  const MoveAction jab{MoveType::Boxing_Jab, MoveChannel::Kordo_Front};
  session.MoveCueHit(jab);  // nothing spawned yet: not counted
  session.MoveCueSpawned(hook);
  session.MoveCueSpawned(jab);
  session.MoveCueSpawned(jab);
  session.MoveCueHit(jab);
  ASSERT_EQ(session._moveStats._entries.size(), 2u);
  EXPECT_EQ(session._moveStats._entries[0], (EntryMoveIdStats{StatType::Boxing_Hook, {1, 0}}));
  EXPECT_EQ(session._moveStats._entries[1], (EntryMoveIdStats{StatType::Boxing_Jab, {2, 1}}));

  SessionStats other;
  other.Set(10, 500, 60, FromFileTime(0));
  other.HighestStreak = 7;
  other._moveStats.Add(StatType::Boxing_Jab, {3, 3});
  other._moveStats.Add(StatType::Boxing_Squat, {1, 1});
  // A kind both sessions hold is summed, here jabs 2 + 3 = 5 spawned; one that only the other
  // holds, the squat, goes to the end.
  session.AddSession(other);
  EXPECT_EQ(session.Score, 500);
  EXPECT_EQ(session.HighestStreak, 7);
  EXPECT_EQ(session._moveStats.GetValue(StatType::Boxing_Jab)->_numGenerated, 5);
  EXPECT_EQ(session._moveStats._entries.back(), (EntryMoveIdStats{StatType::Boxing_Squat, {1, 1}}));
  EXPECT_EQ(SessionStats{}.ToString(), "Calories Burnt:0 Score:0 Seconds Spend:0\n");
}

// SetValue leaves an existing entry alone, so {9, 9} is ignored. Add does not look for one, so the
// kind then stands twice, and GetValue returns the first, which hides {5, 5}.
TEST(MoveStatistics, SetValueKeepsAnExistingEntryAndAddAppendsAnother) {
  MoveStatsDictionary stats;
  stats.SetValue(StatType::Boxing_Jab, {1, 1});
  stats.SetValue(StatType::Boxing_Jab, {9, 9});
  EXPECT_EQ(*stats.GetValue(StatType::Boxing_Jab), (MoveStats{1, 1}));
  stats.Add(StatType::Boxing_Jab, {5, 5});
  EXPECT_EQ(stats._entries.size(), 2u);
  EXPECT_EQ(*stats.GetValue(StatType::Boxing_Jab), (MoveStats{1, 1}));
}

TEST(FileTimes, StampsConvertBothWaysAndOutOfRangeOnesStayInOrder) {
  const auto monday = FromFileTime(134'118'144'000'000'000LL);
  EXPECT_EQ(ToFileTime(monday), 134'118'144'000'000'000LL);
  EXPECT_EQ(ToFileTime(engine::Clock::WallTime{}), kFileTimeUnixEpoch);
  // 1601 itself and a damaged stamp lie outside what the clock holds: earliest and latest.
  EXPECT_LT(FromFileTime(0), monday);
  // Only the order matters here: a stamp that wrapped round could land on the wrong side of a real
  // date and upset sorting by time.
  EXPECT_LT(FromFileTime(std::numeric_limits<std::int64_t>::min()), monday);
  EXPECT_GT(FromFileTime(std::numeric_limits<std::int64_t>::max()), monday);
}

// The text is 32 hex digits and 4 dashes, in groups of 8, 4, 4, 4 and 12. Index 14 opens the third
// group and holds the version; index 19 opens the fourth and holds the variant, whose top two bits
// are 10, which leaves 8, 9, a or b.
TEST(Identities, GuidsAreVersionFourTextAndDiffer) {
  const auto a = NewGuid();
  EXPECT_EQ(a.size(), 36u);
  EXPECT_EQ(a[8], '-');
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos) << a;
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_NE(a, NewGuid());
}

}  // namespace
}  // namespace Zentri::Profiles
