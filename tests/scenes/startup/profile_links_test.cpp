#include "scenes/startup/profile_links.h"

#include <gtest/gtest.h>

#include "profiles/account/account_fixture.h"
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
  manager->ForceSaveNow();

  values->boxingGripAngle = 12;
  values->leftController_offset = {0.2f, 0, -0.1f};
  ProfileCalibration::MarkDirty();
  EXPECT_TRUE(manager->isDirty);
  // The height is taken before each class without marking the account; it goes with the next
  // save that something else causes.
  values->heightCm = 190;
  EXPECT_TRUE(Vorta::PauseLinks::ForceAccountSave());  // as on focus loss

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
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(ProfileCalibration::current->audioLatency, 0.12f);

  ProfileCalibration::current->boxingGripAngle = 5;
  ProfileCalibration::MarkDirty();
  EXPECT_EQ(guest->settings.kordo.boxingGripAngle, 5);
  EXPECT_EQ(manager->GetAccount()->profiles[0].settings.kordo.boxingGripAngle, 31);
}

}  // namespace
}  // namespace Zentri
