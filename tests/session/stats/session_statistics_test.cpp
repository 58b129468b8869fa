/*
 * Checks how a session's moves are counted, summed and stored. A move's type and lane give a
 * StatType, MoveStatsDictionary keeps the spawned and hit counts under it, and SessionStats
 * carries that dictionary beside the calories, score, duration and streak. The tests go from the
 * mapping through percentages and the merging of two sessions to the JSON form, which is read
 * back.
 */
#include <gtest/gtest.h>

#include "engine/records/json.h"
#include "session/stats/analytic_hit_statistic_calculator.h"
#include "session/stats/session_stats.h"

namespace Zentri {
namespace {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

MoveAction Move(MoveType type, MoveChannel lane) {
  return MoveAction(type, lane);
}

// The lane decides as much as the type: a jab on the front low lane is a jab, on the back low lane
// a cross, and on the centre lane Unknown. A listed type on a lane that does not belong to it
// gives Unknown, not the nearest kind.
TEST(StatType, EachMoveCountsUnderItsKindOnlyOnItsOwnLanes) {
  struct Case {
    MoveType type;
    MoveChannel lane;
    StatType expected;
  };
  const Case cases[] = {
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low, StatType::Boxing_Jab},
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low, StatType::Boxing_Cross},
      {MoveType::Boxing_Jab, MoveChannel::Kordo_Center, StatType::Unknown},
      {MoveType::Boxing_Hook, MoveChannel::Kordo_Back, StatType::Boxing_Hook},
      {MoveType::Boxing_Hook, MoveChannel::Kordo_Center, StatType::Unknown},
      {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front, StatType::Boxing_UpperCut},
      {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front_Low, StatType::Unknown},
      {MoveType::Boxing_Block, MoveChannel::Kordo_Center_Low, StatType::Boxing_Block},
      {MoveType::Boxing_Block, MoveChannel::Kordo_Front, StatType::Unknown},
      {MoveType::Boxing_Dodge, MoveChannel::Kordo_Center, StatType::Boxing_Dodge},
      {MoveType::Boxing_Squat, MoveChannel::Kordo_Center, StatType::Boxing_Squat},
      {MoveType::Boxing_Squat, MoveChannel::Kordo_Center_Low, StatType::Unknown},
      {MoveType::Rest, MoveChannel::Kordo_Center, StatType::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryMoveIdStats::StatTypeFromMoveAction(Move(c.type, c.lane)), c.expected)
        << ToString(c.type) << " " << ToString(c.lane);
  }
}

// Spawning creates an entry, while a hit just raises an existing one. Two hooks on different lanes
// share an entry, which reads 2 spawned and 1 hit, and the Rest move adds none, so two entries
// remain.
TEST(MoveStatsDictionary, KindsAppearInTheOrderTheyFirstFlewAndHitsNeverOutnumberCues) {
  MoveStatsDictionary stats;
  stats.MoveCueHit(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Front));
  EXPECT_TRUE(stats._entries.empty()) << "a hit of a kind that never flew is not counted";
  stats.MoveCueSpawned(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Front));
  stats.MoveCueSpawned(Move(MoveType::Boxing_Jab, MoveChannel::Kordo_Front));
  stats.MoveCueSpawned(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Back));
  stats.MoveCueSpawned(Move(MoveType::Rest, MoveChannel::Kordo_Center));
  stats.MoveCueHit(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Back));
  ASSERT_EQ(stats._entries.size(), 2u);
  EXPECT_EQ(stats._entries[0].key, StatType::Boxing_Hook);
  EXPECT_EQ(stats._entries[0].value._numGenerated, 2);
  EXPECT_EQ(stats._entries[0].value._numHit, 1);
  EXPECT_EQ(stats._entries[1].value._numGenerated, 1);
  EXPECT_EQ(stats._entries[1].value._numHit, 0);

  // SetValue leaves an existing key alone, while Add appends a second jab entry, the third in all.
  // GetValue returns the first match, so the appended counts stay out of its reach.
  stats.SetValue(StatType::Boxing_Jab, {9, 9});
  EXPECT_EQ(stats.GetValue(StatType::Boxing_Jab)->_numGenerated, 1) << "SetValue keeps the old";
  stats.Add(StatType::Boxing_Jab, {9, 9});
  EXPECT_EQ(stats._entries.size(), 3u);
  EXPECT_EQ(stats.GetValue(StatType::Boxing_Jab)->_numGenerated, 1) << "lookups find the first";
}

// The braces hold spawned, then hit. A kind with 4 spawned and 0 hit reads 0, while -1 marks a
// kind without entries. The Unknown entry affects none of the rates.
TEST(HitPercentages, EachKindItsRateAndMinusOneForKindsThatNeverFlew) {
  const std::vector<EntryMoveIdStats> entries = {
      {StatType::Boxing_Jab, {30, 25}},
      {StatType::Boxing_Squat, {4, 0}},
      {StatType::Boxing_Jab, {10, 10}},  // a kind may appear twice in a stored result
      {StatType::Unknown, {5, 5}},
  };
  const AnalyticHitStatisticCalculator rates(entries);
  EXPECT_FLOAT_EQ(rates.jabPercentage, 87.5f);
  EXPECT_FLOAT_EQ(rates.squatPercentage, 0);
  for (float other : {rates.crossPercentage, rates.upperPercentage, rates.hookPercentage,
                      rates.dodgePercentage, rates.blockPercentage}) {
    EXPECT_EQ(other, -1);
  }
}

// Calories, score and duration add up, but the streak takes the larger: 40 against 20 gives 40.
// Hook is new to `day`, so its entry is copied; `session` then counts a second hook and `day` must
// still read 1, which a shared entry would break.
TEST(SessionStats, MergingAddsFiguresAndCopiesCountsSoLaterCountingStaysApart) {
  SessionStats day;
  day.Set(100, 5000, 600, FromFileTimeUtc(0));
  day.HighestStreak = 40;
  day.MoveCueSpawned(Move(MoveType::Boxing_Jab, MoveChannel::Kordo_Front));
  SessionStats session;
  session.Set(50, 2500, 300, FromFileTimeUtc(0));
  session.HighestStreak = 20;
  session.MoveCueSpawned(Move(MoveType::Boxing_Jab, MoveChannel::Kordo_Front));
  session.MoveCueSpawned(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Front));

  day.AddSession(session);
  EXPECT_EQ(day.CaloriesBurnt, 150);
  EXPECT_EQ(day.Score, 7500);
  EXPECT_FLOAT_EQ(day.Duration, 900);
  EXPECT_EQ(day.HighestStreak, 40);
  EXPECT_EQ(day._moveStats.GetValue(StatType::Boxing_Jab)->_numGenerated, 2);
  session.MoveCueSpawned(Move(MoveType::Boxing_Hook, MoveChannel::Kordo_Front));
  EXPECT_EQ(day._moveStats.GetValue(StatType::Boxing_Hook)->_numGenerated, 1);
}

TEST(SessionStats, StoredFormAndText) {
  EXPECT_EQ(SessionStats{}.ToString(), "Calories Burnt:0 Score:0 Seconds Spend:0\n");

  SessionStats stats;
  const auto start =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{9};
  stats.Set(12, 3400, 95.5f, start);
  stats.MoveCueSpawned(Move(MoveType::Boxing_Dodge, MoveChannel::Kordo_Center));
  const std::string json = engine::ToJson(stats);
  // `HighestStreak` is not an argument of Set and stays 0. The start is stored as a file time, in
  // ticks of 100 nanoseconds since 1601: 1798534800 Unix seconds times 10,000,000 plus
  // 116444736000000000. The kind is stored as its enum number, so renumbering StatType would
  // change what stored results mean.
  EXPECT_EQ(json, R"({"CaloriesBurnt":12,"Score":3400,"Duration":95.5,"HighestStreak":0,)"
                  R"("_timeStartedFileUtc":134430084000000000,"_moveStats":{"_entries":[)"
                  R"({"key":104,"value":{"_numGenerated":1,"_numHit":0}}]}})");
  SessionStats back;
  ASSERT_TRUE(engine::FromJson(json, back));
  EXPECT_EQ(back.TimeStarted(), start);
  EXPECT_EQ(back._moveStats.GetValue(StatType::Boxing_Dodge)->_numGenerated, 1);
}

}  // namespace
}  // namespace Zentri
