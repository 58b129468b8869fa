// The gauge on the virtual clock: the text is final from the first frame while the fill grows,
// a new rate replaces a running animation, and a reset empties it.
#include "ui/results/move_stats_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profiles/results/workout_results.h"
#include "support/world_fixture.h"
#include "ui/menu/global_ui_settings.h"

namespace Zentri::Kordo::UI {
namespace {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;
using Profiles::EntryMoveIdStats;

// Builds one gauge by hand: the fill image sits on the view's own object and the value text on a
// child. The references and moves are set before the first step, so the view never runs a frame
// without them.
class MoveStatsViewTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto& object = world.CreateObject("Gauge");
    fill = &object.AddComponent<engine::Image>();
    text = &world.CreateObject("Value", &object.transform).AddComponent<engine::Text>();
    gauge = &object.AddComponent<MoveStatsView>();
    gauge->_percentageImage = *fill;
    gauge->_percentageValue = *text;
    // The same jab on two channels. The statistics count the back one as a cross, so this gauge
    // gathers both the Boxing_Jab and the Boxing_Cross entries.
    gauge->_moves = {MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front),
                     MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Back)};
    Step();
  }

  engine::Image* fill = nullptr;
  engine::Text* text = nullptr;
  MoveStatsView* gauge = nullptr;
};

TEST_F(MoveStatsViewTest, TextIsFinalAtOnceWhileTheFillGrows) {
  Profiles::WorkoutResultsSet set;
  set.results.resize(2);
  // Each pair is moves asked for, then moves hit. Over both results the gauge gets 2 + 1 hits of 4
  // + 4, which is 0.375; counting the hooks as well would give 3 of 58.
  set.results[0].kordo.moveStats = {{EntryMoveIdStats::StatType::Boxing_Jab, {4, 2}},
                                    {EntryMoveIdStats::StatType::Boxing_Hook, {50, 0}}};
  set.results[1].kordo.moveStats = {{EntryMoveIdStats::StatType::Boxing_Cross, {4, 1}}};
  gauge->UpdateView(set, 1, engine::Ease::OutCirc);
  Step();
  EXPECT_EQ(text->GetText(), "38%") << "3 of 8 jabs and crosses; the hooks are not this gauge's";
  EXPECT_GT(fill->FillAmount(), 0);
  EXPECT_LT(fill->FillAmount(), 0.375f);
  // Longer than the one-second animation, so the fill has reached its end value.
  Run(1.2);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.375f);
  EXPECT_EQ(text->GetText(), "38%");
}

// A gauge with no moves asked for shows a dash, unlike Reset(), which writes "0%"; the fill is
// empty in both cases.
TEST_F(MoveStatsViewTest, MovesNeverAskedForReadNotApplicableWithAnEmptyFill) {
  gauge->UpdateView(Profiles::WorkoutResultsSet{}, 1, engine::Ease::OutCirc);
  Run(1.2);
  EXPECT_EQ(text->GetText(), "-");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

TEST_F(MoveStatsViewTest, ANewRateReplacesTheRunningAnimation) {
  gauge->ShowCounts(8, 8, 1, engine::Ease::Linear);
  // Stops partway, while the first animation is still heading for a full gauge. If it went on
  // writing, the fill could end at 1 and not at 0.25.
  Run(0.3);
  gauge->ShowCounts(1, 4, 1, engine::Ease::Linear);
  Run(1.2);
  EXPECT_EQ(text->GetText(), "25%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f) << "the first animation no longer writes";
  gauge->Reset();
  Step();
  EXPECT_EQ(text->GetText(), "0%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

// Called without a time or an ease, UpdateView takes both from the scene's GlobalUISettings. With
// 0.2 seconds and a linear ease, 0.1 seconds is half way to the rate of 0.5, hence 0.25; the
// tolerance allows for time moving in whole frames.
TEST_F(MoveStatsViewTest, GrowsOverTheScenesStatisticsTime) {
  auto& settings = world.CreateObject("Settings").AddComponent<GlobalUISettings>();
  settings.statsAnimTime = 0.2f;
  settings.statsEasing = engine::Ease::Linear;
  Step();
  Profiles::WorkoutResultsSet set;
  set.results.resize(1);
  set.results[0].kordo.moveStats = {{EntryMoveIdStats::StatType::Boxing_Jab, {2, 1}}};
  gauge->UpdateView(set);
  Run(0.1);
  EXPECT_NEAR(fill->FillAmount(), 0.25f, 0.05f) << "half way along a straight ease";
  Run(0.15);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
}

// There is no step between the call and the checks: with a duration of 0 the fill has to be
// written before ShowCounts returns.
TEST_F(MoveStatsViewTest, NoAnimationTimeShowsTheRateAtOnce) {
  gauge->ShowCounts(3, 4, 0, engine::Ease::OutCirc);
  EXPECT_EQ(text->GetText(), "75%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
}

}  // namespace
}  // namespace Zentri::Kordo::UI
