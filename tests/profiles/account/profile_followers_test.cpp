/*
 * Checks that the services around the account track whichever profile is current: locale,
 * analytics identity, sound volumes and the marks for new workouts. The fixture builds analytics,
 * sound and account objects in one world, and the tests then create, select and delete profiles
 * through the account manager. Results are read from static service state and from a provider that
 * records what was posted. Changes also flow back: a volume or a mark set through a service lands
 * in the current profile and sets the manager's dirty flag.
 */
#include "profiles/account/profile_followers.h"

#include <gtest/gtest.h>

#include "content/packages/dlc_manager.h"
#include "profiles/account/account_fixture.h"
#include "services/analytics/recording_provider.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::Profiles {
namespace {

using kordo::testing::RecordingProvider;

class ProfileFollowersTest : public kordo::testing::AccountWorld {
 protected:
  RecordingProvider* provider = nullptr;

  void SetUp() override {
    auto& analytics = engine::CreateObject("Analytics");
    provider = &analytics.AddComponent<RecordingProvider>();
    analytics.AddComponent<Analytics::AnalyticsManager>().providers.push_back(
        engine::Ref<Analytics::AnalyticsProvider>(*provider));
    Analytics::AnalyticsManager::applicationFacts =
        []() -> std::optional<Analytics::ApplicationFacts> {
      return Analytics::ApplicationFacts{};
    };
    engine::CreateObject("Sounds").AddComponent<SoundEffects::SoundEffectManager>();
    StartPlatform("en-EN");
    manager = &engine::CreateObject("AccountManager").AddComponent<AccountManager>();
    manager->gameObject.AddComponent<ProfileFollowers>();
    Step(4);
    ASSERT_TRUE(manager->isReady);
  }
};

TEST_F(ProfileFollowersTest, TheServicesFollowEachNewCurrentProfile) {
  Localisation::LocalisationManager::instance->translations["fr-FR"] = "fr-FR";  // offered
  auto* guest = manager->CreateProfile("Guest", "fr-FR");
  ASSERT_NE(guest, nullptr);
  EXPECT_EQ(Localisation::LocalisationManager::instance->currentLocale, "fr-FR");
  EXPECT_EQ((*Analytics::AnalyticsManager::identity)->profileId, guest->profileId);

  guest->settings.ambientVolume = 0.25f;
  // The guest is current since CreateProfile, so this also shows that selecting the current
  // profile again passes its settings on to the services.
  manager->SelectProfile(*guest);
  EXPECT_FLOAT_EQ(SoundEffects::SoundEffectManager::AmbientVolume(), 0.25f);
  // Cleared so that the flag checked below can only come from the volume change.
  manager->isDirty = false;
  SoundEffects::SoundEffectManager::SetGlobalVolume(0.5f);
  EXPECT_FLOAT_EQ(guest->settings.globalVolume, 0.5f);
  EXPECT_TRUE(manager->isDirty);

  const auto& marks = *DLC::DLCManager::newWorkoutMarks;
  ASSERT_TRUE(marks.read && marks.write);
  // Never set: the marks wait for the packages, then the added packs' classes are new.
  EXPECT_EQ(marks.read(), std::nullopt);
  EXPECT_FALSE(guest->GetNewWorkoutsList());
  auto& packages = engine::CreateObject("Packages").AddComponent<DLC::DLCManager>();
  *DLC::DLCManager::instance = &packages;
  for (const auto& [pack, workout] : {std::pair{"KordoMainPackage.vtl", "Quick Start"},
                                      std::pair{"DLCPack_1.vtl", "Blue Steel"}}) {
    DLC::DLCFileReference reference;
    reference.packageName = pack;
    DLC::PackageWorkout listed;
    listed.workoutName = listed.workoutID = workout;
    reference.dlcPackage.workoutList.push_back(listed);
    packages.dlcReferences.push_back(std::move(reference));
  }
  EXPECT_EQ(marks.read(), std::nullopt) << "not until every package is open";
  packages.initialised = true;
  manager->isDirty = false;
  // Only the added pack's class is marked, under its name without the space; Quick Start from the
  // main package stays out.
  EXPECT_EQ(marks.read(), std::vector<std::string>{"BlueSteel"});
  EXPECT_TRUE(manager->isDirty) << "kept in the profile";
  // Once set, a list stays the player's, even when empty.
  marks.write({});
  EXPECT_EQ(marks.read(), std::vector<std::string>{});
  marks.write({"Blitz", ""});
  // The empty name is dropped on the way into the profile, so two names given leave one.
  EXPECT_EQ(guest->GetNewWorkoutsList(), std::vector<std::string>{"Blitz"});
}

TEST_F(ProfileFollowersTest, ProfileEventsGoOutUnderTheProfileNowCurrent) {
  Step(2);  // the start event and the account's first profile have gone out
  auto* guest = manager->CreateProfile("Guest", "en-EN");
  guest->settings.age = 41;
  const auto guestId = guest->profileId;
  manager->DeleteCurrentProfile();
  // Read after the deletion, because the delete event is expected under the profile that takes
  // over and not under the one that went away.
  const auto ownId = manager->CurrentProfile()->profileId;

  const auto names = provider->Names();
  ASSERT_EQ(names, (std::vector<std::string>{"application_start", "profile_created",
                                             "profile_created", "delete_profile"}));
  EXPECT_EQ(provider->posted[2].profileId, guestId);
  // The event still says 27 although the age was set to 41 before the posts are read: it holds the
  // values from the moment of creation.
  EXPECT_EQ(provider->posted[2].user,
            (Analytics::AnalyticsDictionary{
                {"weightKg", 70.0f}, {"gender", std::string("Male")}, {"age", 27}}));
  EXPECT_EQ(provider->posted[3].profileId, ownId);
  EXPECT_TRUE(provider->posted[3].user.empty());
}

}  // namespace
}  // namespace Zentri::Profiles
