// The results and statistics panels over a profile filled by hand, as a player sees them: the
// figures of the last class and its gauges, the day's and every day's totals; no text clipped,
// and pictures saved for a person to look at.
#include "scenes/menus/results_panel.h"

#include <gtest/gtest.h>

#include "core/tools/system_time.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/text.h"
#include "profiles/results/file_time.h"
#include "scenes/kit/theme.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/post_workout_stats_view.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

using Zentri::Profiles::EntryMoveIdStats;

class ResultsPanels : public kordo::testing::MenuWorldOf<kordo::testing::RenderTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    if (IsSkipped()) return;
    AddClass("Fight Night Opener", 1500);
    auto& profile = OpenAccount();
    const auto now = Tools::SystemTime::Now();
    auto earlier = Result("FightNightOpener", 8120, 40, 60);
    earlier.startTimeUtc = Zentri::Profiles::ToFileTime(now - std::chrono::days(3));
    earlier.duration = 24 * 3600 + 40 * 60;
    profile.AppendWorkoutResults(earlier);
    auto last = Result("FightNightOpener", 12450, 97, 120);
    last.startTimeUtc = Zentri::Profiles::ToFileTime(now - std::chrono::minutes(30));
    last.duration = 1498;
    last.caloriesBurned = 241.7f;
    last.kordo.highestStreak = 58;
    using T = EntryMoveIdStats::StatType;
    last.kordo.moveStats = {{T::Boxing_Jab, {120, 97}},  {T::Boxing_Cross, {80, 71}},
                            {T::Boxing_Hook, {64, 50}},  {T::Boxing_UpperCut, {40, 26}},
                            {T::Boxing_Block, {30, 29}}, {T::Boxing_Dodge, {24, 15}},
                            {T::Boxing_Squat, {10, 9}}};
    profile.AppendWorkoutResults(last);
    profile.settings.dailyGoalMinutes = 30;
    // The panels are put together before they are shown, as in a scene.
    menu = &world.CreateObject("Menu");
    menu->SetActive(false);
  }

  void Show() {
    menu->SetActive(true);
    Step(2);
  }

  engine::GameObject* menu = nullptr;

  /// Draws what stands 2 m ahead, checks that no text is clipped and saves the picture.
  void Look(engine::GameObject& panel, const std::string& name) {
    menu->transform.SetPosition({0, 0, kMenuDistance});
    auto& eye = world.CreateObject("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 90;
    camera.clear = engine::CameraClear::Color;
    camera.clearColor = Theme::Current().palette.backdrop;
    const int width = 1600, height = 1200;
    auto target = world.Own(std::make_unique<engine::Texture>(width, height));
    camera.targetTexture = target;
    Run(1.5);
    for (auto* text : panel.GetComponentsInChildren<engine::Text>()) {
      SCOPED_TRACE(text->GetText());
      EXPECT_TRUE(text->Layout().fits);
    }
    platform::Image picture{width, height, renderer->ReadTexture(*target)};
    kordo::testing::Image shot{{width, height}, picture.rgba};
    EXPECT_FALSE(shot.Save(name).empty());
  }
};

TEST_F(ResultsPanels, TheClassResultsShowTheLastClass) {
  auto& view = BuildResultsPanel(&menu->transform, ResultsPlace::Menu);
  Show();
  ASSERT_TRUE(view.Showing());
  EXPECT_EQ(view._ClassNameLabel->GetText(), "Fight Night Opener");
  EXPECT_EQ(view._ScoreLabel->GetText(), "12450");
  EXPECT_EQ(view._CaloriesLabel->GetText(), "241.7");
  EXPECT_EQ(view._TimeLabel->GetText(), "24m:58s");
  EXPECT_EQ(view._PreviousHighScoreLabel->GetText(), "58");
  Look(view.gameObject, "results_panel");
  std::vector<std::string> rings;
  for (auto& gauge : view._moveStatsViews) rings.push_back(gauge->_percentageValue->GetText());
  // Jabs and crosses 168 of 200; hooks 50/64; uppercuts 26/40; blocks 29/30; dodges 24/34.
  EXPECT_EQ(rings, (std::vector<std::string>{"84%", "78%", "65%", "97%", "71%"}));
}

TEST_F(ResultsPanels, TheStatisticsAddUpTodayAndEveryDay) {
  auto& stats = BuildStatsPanel(&menu->transform);
  Show();
  EXPECT_EQ(stats._totalTimeSpentInGameToday->GetText(), "24m");
  EXPECT_EQ(stats._actualMinutesToday->GetText(), "83%");
  EXPECT_EQ(stats._overallWorkoutsDone->GetText(), "2");
  EXPECT_EQ(stats._overallTimeSpent->GetText(), "25h 04m");
  Look(stats.gameObject, "stats_panel");
}

}  // namespace
}  // namespace Kit
