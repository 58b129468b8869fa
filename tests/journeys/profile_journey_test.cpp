// The profile panel in the real game: a player makes a profile and types its name on the
// keyboard, switches back to their own, deletes the new one after the question, and finds the
// account as they left it on the next start.
#include <gtest/gtest.h>

#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;

std::vector<std::string> ProfileNames() {
  std::vector<std::string> names;
  auto* accounts = *AccountManager::instance;
  auto* account = accounts ? accounts->GetAccount() : nullptr;
  if (!account) return names;
  for (const auto& profile : account->profiles) names.push_back(profile.profileName);
  return names;
}

std::string CurrentName() {
  auto* accounts = *AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? profile->profileName : "";
}

class ProfileJourney : public Journey {
 protected:
  void Restart() {
    player->Quit();
    std::string error;
    player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
    ASSERT_TRUE(player) << error;
    ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  }
  void Press(const std::string& control) {
    ASSERT_TRUE(player->Click(control)) << player->Failure();
    ASSERT_TRUE(player->Wait(1.0)) << player->Failure();
  }
};

TEST_F(ProfileJourney, MakeNameSwitchDeleteAndFindItAllAfterARestart) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  const std::string own = CurrentName();
  ASSERT_FALSE(own.empty());
  Press("Profile");
  Look("profile_own");

  // A new profile is made, current, and named by the number before it; the new boxer is
  // welcomed with the body data first, then goes home.
  Press("NewProfile");
  EXPECT_EQ(CurrentName(), "New1");
  ASSERT_EQ(ProfileNames().size(), 2u);
  EXPECT_TRUE(Shown("MainMenu/Panel_FIRSTRUN"));
  Look("first_run");
  Press("FirstRunDone");
  EXPECT_TRUE(Shown("MainMenu/Panel_HOME"));
  Press("Profile");

  // Its name is typed on the keyboard: the last character taken back, three typed, done.
  Press("ProfileName");
  Look("profile_keyboard");
  Press("KeyboardBack");
  for (const char* key : {"A", "N", "A"}) Press(key);
  Press("KeyboardDone");
  EXPECT_EQ(CurrentName(), "NewANA");
  Look("profile_new");

  // Switching back to the player's own profile, then to the new one again.
  Press(own);
  EXPECT_EQ(CurrentName(), own);
  Press("NewANA");
  EXPECT_EQ(CurrentName(), "NewANA");

  // Delete asks first; cancelling keeps the profile, agreeing removes it.
  Press("DeleteProfile");
  Look("profile_delete_question");
  Press("CANCEL");
  EXPECT_EQ(ProfileNames().size(), 2u);
  Press("DeleteProfile");
  Press("DELETE");
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{own});
  EXPECT_EQ(CurrentName(), own);

  // A second profile, kept over the restart.
  Press("NewProfile");
  Press("FirstRunDone");
  Press("Profile");
  Press("ProfileName");
  Press("KeyboardBack");
  Press("B");
  Press("KeyboardDone");
  ASSERT_EQ(CurrentName(), "NewB");
  Restart();
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{own, "NewB"}));
}

TEST_F(ProfileJourney, AFullAccountSaysSoAndBodyDataInPoundsIsKept) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  Press("Profile");
  for (int i = 0; i < 6; ++i) {
    Press("NewProfile");
    Press("FirstRunDone");
    Press("Profile");
    // The laser leaves the button between presses, as a hand does.
    Press("icon" + std::to_string(i));
  }
  ASSERT_EQ(ProfileNames().size(), 7u);
  EXPECT_EQ(ProfileNames().back(), "New6");
  Press("NewProfile");  // the eighth is refused with a message
  Look("profile_full");
  EXPECT_EQ(ProfileNames().size(), 7u);
  Press("OK");

  // One press in pounds adds a pound; the unit and the weight are kept over a restart.
  Press("WeightUnit");
  Press("WeightUp");
  Restart();
  auto* accounts = *AccountManager::instance;
  ASSERT_TRUE(accounts && accounts->GetAccount());
  const auto& settings = accounts->GetAccount()->profiles.back().settings;
  EXPECT_FALSE(settings.weightUnitKgs);
  EXPECT_NEAR(settings.weightKg, 70.453592f, 1e-4f);
}

}  // namespace
}  // namespace kordo::testing
