/*
 * Checks the global registry, the observable values, the constants object and the version label,
 * each inside a fresh test world. Several cases depend on timing: what is attached inside a build
 * scope is present before start-up, and what is added or read later shows what start-up has fixed.
 * Counters, captured log lines and recorded callbacks reveal how often something was reported, not
 * just its final value.
 */
#include <gtest/gtest.h>

#include "core/constants/app_version_view.h"
#include "core/constants/constants.h"
#include "core/observables/observable_value.h"
#include "core/registry/global.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using kordo::testing::LogCapture;

class Score : public ObservableIntValue {};
class BigText : public ObservableStringValue {};
class Calories : public ObservableValue<float> {};

class CoreTest : public kordo::testing::WorldTest {};

TEST_F(CoreTest, GlobalFindsExactTypesOnItsDirectChildrenOnce) {
  LogCapture log;
  {
    // Score is attached before the scope closes, so it is there when the registry is filled.
    // BigText comes afterwards and is not found.
    engine::World::BuildScope scope(world);
    auto& global = engine::CreateObject("Global");
    engine::CreateObject("Score", &global.transform).AddComponent<Score>();
  }
  EXPECT_NE(Global::Get<Score>(), nullptr);
  EXPECT_EQ(Global::Get<ObservableIntValue>(), nullptr) << "no base-type matching";
  EXPECT_TRUE(log.Contains("Should not be null: ObservableIntValue"));

  engine::CreateObject("BigText", &world.Find("Global")->transform).AddComponent<BigText>();
  EXPECT_EQ(Global::Get<BigText>(), nullptr) << "the registry is filled once";
}

TEST_F(CoreTest, ObservablesReportWrites) {
  auto& object = engine::CreateObject("counters");
  auto& score = object.AddComponent<Score>();
  auto& text = object.AddComponent<BigText>();
  auto& calories = object.AddComponent<Calories>();
  int scoreEvents = 0, textEvents = 0;
  score._changedEvent.Add([&] { ++scoreEvents; });
  text._changedEvent.Add([&] { ++textEvents; });

  // Two Sets and two Resets give four events, though the second call of each pair leaves the value
  // as it was.
  score.Set(3);
  score.Set(3);
  score.Reset();
  score.Reset();
  EXPECT_EQ(scoreEvents, 4) << "every integer write is reported";
  score.Set(10);
  score.Add(5);
  EXPECT_EQ(score.value(), 15);

  // Only the first "ab" and the added "c" change the text, hence two events from four calls.
  text.Set("ab");
  text.Set("ab");
  text.Add("c");
  text.Add("");
  EXPECT_EQ(text.value(), "abc");
  EXPECT_EQ(textEvents, 2) << "equal texts are not reported";

  EXPECT_THROW(calories.Add(1.0f), std::logic_error);
}

TEST_F(CoreTest, ConstantsClearTheirSwitchesAndTakeOverrides) {
  // Overrides are given before the object exists because they are applied as it starts.
  Constants::SetSwitchOverrides({"tutorialSystem"});
  Constants* made = nullptr;
  {
    engine::World::BuildScope scope(world);
    made = &engine::CreateObject("Constants").AddComponent<Constants>();
    // Raised before start-up on purpose: starting must clear the first two and leave the third
    // set.
    made->workoutEditor = true;
    made->arcadeServer = true;
    made->exceptNowTheresAnError = true;
  }
  EXPECT_EQ(*Constants::instance, nullptr) << "set only once started";
  Step();
  ASSERT_EQ(*Constants::instance, made);
  EXPECT_FALSE(Constants::instance->workoutEditor);
  EXPECT_FALSE(Constants::instance->arcadeServer);
  EXPECT_TRUE(Constants::instance->exceptNowTheresAnError);
  EXPECT_TRUE(Constants::instance->tutorialSystem);

  std::vector<bool> seen;
  Constants::onNetworkAvailibilityChange->Add([&](bool d) { seen.push_back(d); });
  made->SetNetworkDisconnectedFlag(true);
  made->SetNetworkDisconnectedFlag(true);
  made->SetNetworkDisconnectedFlag(false);
  // Three calls give two entries, since repeating true is no change.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(CoreTest, TheVersionLabelShowsVAndTheVersionLoggedOnce) {
  LogCapture log;
  // The second pass checks that a later label is still filled in although the version is no longer
  // logged.
  for (int i = 0; i < 2; ++i) {
    auto& object = engine::CreateObject("Version");
    auto& label = object.AddComponent<engine::Text>();
    object.AddComponent<AppVersionView>()._label = label;
    Step();
    EXPECT_EQ(label.GetText(), "v" + VersionControl::Version());
    EXPECT_NE(label.GetText(), "v");
  }
  int logged = 0;
  // rfind from position 0 is a starts-with test, and its bool adds 0 or 1 to the count.
  for (const auto& line : log.lines) logged += line.message.rfind("Version number:", 0) == 0;
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace Zentri
