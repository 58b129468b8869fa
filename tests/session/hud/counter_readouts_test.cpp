/*
 * Puts the HUD's readouts on one object, changes the session's counters and checks the texts,
 * fills and icons that follow. The views are added after the labels and given a frame before the
 * counters move, so they have found their parts by then. Some checks follow a counter change
 * directly, since those views react to the change itself; where a frame is stepped first, the view
 * is given time to look at the state. Several tests write a marker text into a label to see
 * whether a view draws over it.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "session/hud/counter_views.h"
#include "session/hud/text_views.h"
#include "session/session_fixture.h"

namespace kordo::testing {
namespace {

/// Readouts on a HUD object with the labels they look for below it.
class ReadoutsTest : public SessionTest {
 protected:
  engine::GameObject& hud = world.CreateObject("HUD");

  // The name matters: a view finds its label by it, so it must match what that view looks for.
  engine::Text& Label(const char* name) {
    auto& object = world.CreateObject(name, &hud.transform);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<engine::Text>();
  }
  // Both fills may share a name because the test hands them to the view itself.
  engine::Image& Fill() {
    auto& object = world.CreateObject("Fill", &hud.transform);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<engine::Image>();
  }
};

TEST(CaloriesText, OneDecimalOfWholeTenths) {
  // Tenths are cut, not rounded: 12.38 gives 12.3 and 250.99 gives 250.9. The float 12.4f lies
  // just below 12.4 and must still show 12.4, so the cut cannot be made on its exact value.
  const std::pair<float, const char*> cases[] = {
      {0, "0.0"}, {12.38f, "12.3"}, {12.4f, "12.4"}, {0.09f, "0.0"}, {250.99f, "250.9"}};
  for (const auto& [kcal, text] : cases) EXPECT_EQ(Zentri::CaloriesText(kcal), text) << kcal;
}

TEST_F(ReadoutsTest, CaloriesAndTheClockAreRedrawnOnlyWhenTheirTenthOrSecondChanges) {
  auto& kcal = Label("CalorieValue");
  auto& clock = Label("TimerValue");
  hud.AddComponent<Zentri::CaloriesView>();
  hud.AddComponent<Zentri::TimerView>();
  Step();
  // The marker stands until a view draws, which tells a skipped draw from one that writes the same
  // text again.
  kcal.SetText("untouched");
  clock.SetText("untouched");

  calories.SetValue(0.05f);
  timer.SetValue(0.6f);
  EXPECT_EQ(kcal.GetText(), "untouched") << "below a tenth nothing is drawn";
  EXPECT_EQ(clock.GetText(), "untouched") << "below a second nothing is drawn";
  calories.SetValue(12.31f);
  EXPECT_EQ(kcal.GetText(), "12.3");
  kcal.SetText("drawn once");
  // 12.31 and 12.38 are both 123 tenths, so the second change draws nothing.
  calories.SetValue(12.38f);
  EXPECT_EQ(kcal.GetText(), "drawn once");
  calories.SetValue(12.4f);
  EXPECT_EQ(kcal.GetText(), "12.4");

  // Half a second past a whole one keeps the end of the run away from a change of text.
  timer.SetCountdown(10.5f);
  EXPECT_EQ(clock.GetText(), "0:10");
  timer.StartTimer();
  int writes = 0;
  std::string last = clock.GetText();
  // At 72 frames a second this is two seconds, from 10.5 down to 8.5. The text changes on passing
  // 10 and on passing 9, so it is written twice and ends at 0:08.
  for (int frame = 0; frame < 144; ++frame) {
    Step();
    if (clock.GetText() != last) ++writes;
    last = clock.GetText();
  }
  EXPECT_EQ(writes, 2) << "two seconds, two texts, for 144 changes of the clock";
  EXPECT_EQ(clock.GetText(), "0:08");
}

// A tutorial never sets the clock: it shows no "0:00" then, but does while a class counts down
// or survival counts up.
TEST_F(ReadoutsTest, TheClockShowsOnlyWhileItHasATimeToTell) {
  // The view hides this parent object, so whatever else belongs to the clock goes with the label.
  auto& figure = world.CreateObject("pivot_time", &hud.transform);
  world.CreateObject("TimerValue", &figure.transform).AddComponent<engine::Text>();
  hud.AddComponent<Zentri::TimerView>();
  timer.ResetTimer();
  Step();
  EXPECT_FALSE(figure.ActiveSelf()) << "reset and never set";
  timer.SetCountdown(90);
  Step();
  EXPECT_TRUE(figure.ActiveSelf()) << "a class's length still to play";
  timer.ResetTimer();
  // The time is zero as in the first case; only the direction differs, and counting up makes the
  // zero worth showing.
  timer._countDown = false;
  Step();
  EXPECT_TRUE(figure.ActiveSelf()) << "survival's clock counting up from zero";
}

TEST_F(ReadoutsTest, ScoreStreakAndTheMultipliersFillsFollowTheirCounters) {
  auto& points = Label("score_number");
  auto& run = Label("StreakValue");
  auto& number = Label("MultiplierValue");
  hud.AddComponent<Zentri::ScoreView>();
  hud.AddComponent<Zentri::StreakView>();
  auto& view = hud.AddComponent<Zentri::MultiplierView>();
  view.multiplierImage = Fill();
  view.streakImage = Fill();
  view.legacyText = number;
  Step();
  multiplier.Reset();
  // The streak comes before the points because it raises the multiplier to 3, and the 100 points
  // are counted with that as 300.
  for (int i = 0; i < 60; ++i) streak.Add(1);
  score.Add(100);

  EXPECT_EQ(points.GetText(), "300");
  EXPECT_EQ(run.GetText(), "60");
  EXPECT_EQ(number.GetText(), "x3");
  EXPECT_FLOAT_EQ(view.multiplierImage->FillAmount(), 0.3f);
  // The fill shows the way to the next step, eleven parts of fifty, and not the streak of 60.
  EXPECT_FLOAT_EQ(view.streakImage->FillAmount(), 11 / 50.0f);
  for (int i = 0; i < 40; ++i) streak.Add(1);
  EXPECT_FLOAT_EQ(view.streakImage->FillAmount(), 0) << "each step empties the streak's fill";
  EXPECT_EQ(number.GetText(), "x4");
}

TEST_F(ReadoutsTest, LifeIconsShowTheLivesOnlyWhileLivesAreEnabled) {
  auto& view = hud.AddComponent<Zentri::LivesView>();
  for (int i = 0; i < 10; ++i) {
    view.livesIcons.emplace_back(world.CreateObject("Life", &hud.transform));
  }
  Step();
  hud.SetActive(true);  // only the survival prepare state shows the group by itself
  lives.Reset();
  // One life fewer than the ten icons, so only the last icon has to go.
  lives.Decrement();
  Step();
  EXPECT_TRUE(view.livesIcons[9]->ActiveSelf()) << "not redrawn while disabled";
  // Enabling alone brings the icons up to date; the number of lives has not changed since.
  lives.Enable();
  Step();
  EXPECT_FALSE(view.livesIcons[9]->ActiveSelf());
  EXPECT_TRUE(view.livesIcons[8]->ActiveSelf());
}

TEST_F(ReadoutsTest, HudTextsShowTheirKeyWithoutATranslationAndTheLittleTextHidesWhenEmpty) {
  auto& big = Label("KORDOLabel");
  // The view switches this parent on and off and leaves the label below it active.
  auto& canvas = world.CreateObject("LittleText", &hud.transform);
  auto& little = world.CreateObject("TutorialTextLabel", &canvas.transform);
  little.AddComponent<engine::RectTransform>();
  auto& littleLabel = little.AddComponent<engine::Text>();
  hud.AddComponent<Zentri::BigTextView>();
  hud.AddComponent<Zentri::LittleTextView>();
  Step();
  EXPECT_FALSE(canvas.ActiveSelf());
  bigText.SetValue("LOADING_GETREADY");
  EXPECT_EQ(big.GetText(), "LOADING_GETREADY");
  littleText.SetValue("TUTORIAL_PUNCH");
  EXPECT_TRUE(canvas.ActiveSelf());
  EXPECT_EQ(littleLabel.GetText(), "TUTORIAL_PUNCH");
  littleText.SetValue("");
  EXPECT_FALSE(canvas.ActiveSelf());
  EXPECT_EQ(littleLabel.GetText(), "TUTORIAL_PUNCH") << "the label is kept for the next show";
}

}  // namespace
}  // namespace kordo::testing
