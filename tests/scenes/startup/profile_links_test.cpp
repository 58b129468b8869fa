/*
 * Checks that the link components on the account manager's object carry calibration and cue
 * colours between the selected profile and the running game. The fixture starts the platform, adds
 * the manager with two links beside it and steps until the account is ready. The tests then write
 * through ProfileCalibration::current or select another profile, and read the outcome from the
 * profile's settings, the stored account or the swatch.
 */
#include "scenes/startup/profile_links.h"

#include <gtest/gtest.h>

#include "profiles/account/account_fixture.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/pause/pause_links.h"

namespace Zentri {
namespace {

using Profiles::AccountManager;
using Vorta::ProfileCalibration;

class ProfileLinksTest : public kordo::testing::AccountWorld {
 protected:
  void SetUp() override {
    StartPlatform();
    manager = &engine::CreateObject("AccountManager").AddComponent<AccountManager>();
    manager->gameObject.AddComponent<ProfileCalibrationLink>();
    manager->gameObject.AddComponent<AccountPauseLink>();
    Step(3);
    ASSERT_TRUE(manager->isReady);
  }
};

TEST_F(ProfileLinksTest, ACalibrationChangeMarksTheAccountAndIsSavedWithIt) {
  auto* values = *ProfileCalibration::current;
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->boxingGripAngle, 31);
  EXPECT_EQ(values->rightController_lea, Profiles::ProfileSettingsKordo::kRightAngles);
  // Saving first leaves the account unmarked, so the dirty flag seen below comes from MarkDirty.
  manager->ForceSaveNow();

  values->boxingGripAngle = 12;
  values->leftController_offset = {0.2f, 0, -0.1f};
  ProfileCalibration::MarkDirty();
  EXPECT_TRUE(manager->isDirty);
  // The height is taken before each class without marking the account; it goes with the next
  // save that something else causes.
  values->heightCm = 190;
  EXPECT_TRUE(Vorta::PauseLinks::ForceAccountSave());  // as on focus loss

  // Read back from storage rather than from the manager, so it shows that the height, set after
  // MarkDirty, went along with the save.
  const auto stored = StoredAccount().profiles.at(0).settings;
  EXPECT_EQ(stored.kordo.boxingGripAngle, 12);
  EXPECT_EQ(stored.kordo.leftController_offset, glm::vec3(0.2f, 0, -0.1f));
  EXPECT_EQ(stored.heightCm, 190);
  EXPECT_FALSE(manager->isDirty);
}

TEST_F(ProfileLinksTest, AnotherProfileBringsItsOwnCalibration) {
  int changes = 0;
  ProfileCalibration::onProfileChanged->Add([&changes] { ++changes; });
  auto* guest = manager->CreateProfile("Guest", "en-EN");
  ASSERT_NE(guest, nullptr);
  guest->settings.audioLatency = 0.12f;
  manager->SelectProfile(*guest);
  // The listener was added before CreateProfile, so the two changes cover creating and selecting
  // together.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(ProfileCalibration::current->audioLatency, 0.12f);

  // Writes through current land in the selected profile: the guest takes 5 while the first profile
  // keeps its 31.
  ProfileCalibration::current->boxingGripAngle = 5;
  ProfileCalibration::MarkDirty();
  EXPECT_EQ(guest->settings.kordo.boxingGripAngle, 5);
  EXPECT_EQ(manager->GetAccount()->profiles[0].settings.kordo.boxingGripAngle, 31);
}

// Each profile brings its own cue colours: selecting one hands its swatch to the cues and the
// gloves; a swatch the library lacks leaves the colours as they are.
TEST_F(ProfileLinksTest, AnotherProfileBringsItsOwnSwatch) {
  auto& swatch = engine::CreateObject("Swatch").AddComponent<Kordo::MoveCueColorSwatch>();
  // SetUp leaves this link out, so the test adds it and steps once before any profile changes.
  manager->gameObject.AddComponent<SwatchLink>();
  Step();
  auto* guest = manager->CreateProfile("Guest", "en-EN");
  ASSERT_NE(guest, nullptr);
  guest->settings.kordo.colourSwatchName = "contrast";
  manager->SelectProfile(*guest);
  EXPECT_EQ(swatch.colourOptions.name, "contrast");

  auto* other = manager->CreateProfile("Other", "en-EN");
  ASSERT_NE(other, nullptr);
  other->settings.kordo.colourSwatchName = "no such swatch";
  // Name and listener are taken after CreateProfile, so both checks below concern SelectProfile
  // alone.
  const std::string before = swatch.colourOptions.name;
  int told = 0;
  Kordo::MoveCueColorSwatch::onSwatchChanged->Add([&told] { ++told; });
  manager->SelectProfile(*other);
  EXPECT_EQ(swatch.colourOptions.name, before);
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace Zentri
