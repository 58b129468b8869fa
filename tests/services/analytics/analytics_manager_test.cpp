/*
 * Checks how the manager holds events back until its start event is through, which values each
 * attribute picks out of an event, and what happens with no manager or with a second one. A
 * RecordingProvider keeps what it is handed, and its completes flag decides whether a request
 * counts as finished at once. Account and headset facts reach the manager through its static
 * members, so a test releases the start event by setting them and stepping the world.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/recording_provider.h"
#include "support/world_fixture.h"

namespace Zentri::Analytics {
namespace {

using kordo::testing::RecordingProvider;

// Keeps the dictionary's own order, so comparing the result checks the order of the properties as
// well as their presence.
std::vector<std::string> Keys(const AnalyticsDictionary& dictionary) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dictionary) keys.push_back(key);
  return keys;
}

class AnalyticsManagerTest : public kordo::testing::WorldTest {
 protected:
  kordo::testing::DataFolders folders;
  kordo::testing::LogCapture log;
  RecordingProvider* provider = nullptr;
  AnalyticsManager* manager = nullptr;

  // Sets neither identity nor application facts; a test supplies those when it wants the start
  // event to go out.
  void StartManager() {
    auto& object = engine::CreateObject("Analytics");
    provider = &object.AddComponent<RecordingProvider>();
    manager = &object.AddComponent<AnalyticsManager>();
    manager->providers.push_back(engine::Ref<AnalyticsProvider>(*provider));
  }
  static void KnowTheAccount(std::string profileId) {
    AnalyticsManager::identity = AnalyticsIdentity{"account-1", std::move(profileId), "fr-FR"};
  }
  static void KnowTheHeadset() {
    // The facts come from a function returning an optional, which lets the manager ask again while
    // they are still unknown.
    AnalyticsManager::applicationFacts = []() -> std::optional<ApplicationFacts> {
      return ApplicationFacts{"0.1.0", "OculusQuest", "Desk", "Touch"};
    };
  }
};

TEST_F(AnalyticsManagerTest, EarlyEventsFollowTheStartEventPlainOnesFirstInPostingOrder) {
  StartManager();
  // The four posts mix two forms. Those with a variable and a value (tutorial_start, tutorial_end)
  // are sent after the plain ones (class_paused, survival_restarted), and each group keeps its
  // posting order.
  AnalyticsManager::PostEvent("tutorial_start", "startedTutorial", true);
  AnalyticsEventClassId paused;
  paused.classId = "Dynamite";
  AnalyticsManager::PostEvent("class_paused", paused);
  AnalyticsManager::PostEvent("tutorial_end", "completedTutorial", true);
  AnalyticsManager::PostEvent("survival_restarted");

  KnowTheAccount("");
  Step(2);
  // The ids are filled in by Initialise, so an account without a profile is enough for that call,
  // though not for any event.
  EXPECT_EQ(provider->sessionId.size(), 36u);
  EXPECT_EQ(provider->deviceId.size(), 40u);
  EXPECT_TRUE(provider->posted.empty());  // no profile yet

  // Keeps the start event's request open: the waiting events must stay back through the next two
  // steps, until Complete() is called.
  provider->completes = false;
  KnowTheAccount("profile-1");
  KnowTheHeadset();
  Step(2);
  EXPECT_EQ(provider->Names(), std::vector<std::string>{"application_start"});
  provider->Complete();  // the start event's request has come back
  Step(2);
  EXPECT_EQ(provider->Names(),
            (std::vector<std::string>{"application_start", "class_paused", "survival_restarted",
                                      "tutorial_start", "tutorial_end"}));
  EXPECT_EQ(provider->posted[1].properties,
            (AnalyticsDictionary{{"classId", std::string("Dynamite")}}));

  AnalyticsManager::PostEvent("class filter changed");  // from now on straight through
  // Checked without a Step, so the event reached the provider within PostEvent itself.
  EXPECT_EQ(provider->posted.back().name, "class filter changed");
}

TEST_F(AnalyticsManagerTest, TheStartEventSendsItsValuesOnlyAsUserAndBodyValues) {
  StartManager();
  KnowTheAccount("profile-1");
  KnowTheHeadset();
  Step(3);
  ASSERT_FALSE(provider->posted.empty());
  EXPECT_TRUE(provider->posted[0].properties.empty());
  EXPECT_EQ(provider->posted[0].user,
            (AnalyticsDictionary{{"version", std::string("0.1.0")},
                                 {"controller_type", std::string("Touch")}}));

  // Only the language is assigned here, yet all five body keys are listed, so a body value does
  // not need to be set to appear.
  AnalyticsEventApplicationStart start;
  start.language = "fr-FR";
  const auto body = start.GetEventAsDictionary(AnalyticsAttribute::AmplitudeBodyVariable);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"app_version", "platform", "device_model",
                                                  "device_type", "language"}));
  AnalyticsEventLanguageChanged language;
  language.language = "ja-JP";
  EXPECT_EQ(language.GetEventAsDictionary(AnalyticsAttribute::UserVariable),
            language.GetEventAsDictionary(AnalyticsAttribute::AmplitudeBodyVariable));
  EXPECT_TRUE(language.GetEventAsDictionary(AnalyticsAttribute::None).empty());
}

TEST(AnalyticsEvents, APercentageOfAKindWithoutCuesIsLeftOut) {
  // A percentage of -1 means there were no cues of that kind. The squat value is therefore left
  // out, while the zeros for cross, upper and hook are real results and stay in.
  AnalyticsEventClassEnd end;
  end.classId = "Dynamite";
  end.score = 900;
  end.jabPercentage = 87.5f;
  end.crossPercentage = end.upperPercentage = end.hookPercentage = 0;
  end.dodgePercentage = end.blockPercentage = 100;
  end.squatPercentage = -1;
  const auto properties = end.GetEventAsDictionary(AnalyticsAttribute::None);
  EXPECT_EQ(Keys(properties), (std::vector<std::string>{
                                  "classId", "timeElapsed", "calories", "score", "highestStreak",
                                  "jabPercentage", "crossPercentage", "upperPercentage",
                                  "hookPercentage", "dodgePercentage", "blockPercentage"}));
  // The indexes follow the key order above: 5 is jabPercentage and 3 is score. Each value keeps
  // its own type, a float and an int.
  EXPECT_EQ(properties[5].second, AnalyticsValue(87.5f));
  EXPECT_EQ(properties[3].second, AnalyticsValue(900));
  EXPECT_TRUE(end.GetEventAsDictionary(AnalyticsAttribute::UserVariable).empty());
}

TEST_F(AnalyticsManagerTest, ASecondManagerGoesAndWithoutOneEventsAreDropped) {
  AnalyticsManager::PostEvent("class_start");  // no manager: nothing happens
  StartManager();
  engine::CreateObject("Another").AddComponent<AnalyticsManager>();
  Step();
  EXPECT_TRUE(log.Contains("Second analytics manager has been created. It will now be destroyed"));
  EXPECT_EQ(*AnalyticsManager::instance, manager);
  KnowTheAccount("profile-1");
  KnowTheHeadset();
  Step(3);
  // The class_start posted before there was a manager is absent, so it was dropped and not queued
  // for later.
  EXPECT_EQ(provider->Names(), std::vector<std::string>{"application_start"});
}

}  // namespace
}  // namespace Zentri::Analytics
