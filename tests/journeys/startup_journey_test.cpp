// The real start-up chain on the virtual clock with the scripted headset: from the first scene
// through the loader, the locker room, the main scene, the main menu and the networking scene to
// the main menu state, with nothing going wrong on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fade/screen_fade.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "journeys/journey_fixture.h"
#include "ui/menu/splash_controller.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"

namespace kordo::testing {
namespace {

using StartupJourney = Journey;

TEST_F(StartupJourney, ReachesTheMainMenuInTheLockerRoom) {
  // Hidden below the floor while the chain runs.
  ASSERT_TRUE(Until([] { return Vorta::CameraRigLink::Rig() != nullptr; }, 1));
  ASSERT_TRUE(Frames(1));
  EXPECT_FLOAT_EQ(Vorta::CameraRigLink::Rig()->Position().y, -1000);
  EXPECT_FALSE(*Vorta::SetupManagerQuest::isComplete);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_GT(Look("loading"), 1.0) << "the title shows while the world loads";

  ASSERT_TRUE(Until(
      [] { return *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::faded; }, 20));
  EXPECT_LT(Look("startup-faded"), 1.0) << "the view is black once faded out";

  // The loading logo goes out by itself once the content has loaded, before the reveal.
  const auto splashes = World().FindObjectsOfType<Zentri::SplashController>(true);
  ASSERT_EQ(splashes.size(), 1u);
  const auto logo = splashes.front()->anims.front();
  EXPECT_TRUE(Until([&] { return !logo->ActiveSelf(); }, 5));
  EXPECT_FALSE(*Vorta::SetupManagerQuest::isComplete);

  ASSERT_TRUE(Until(MenuReady, 20));
  EXPECT_TRUE(*Vorta::SetupManagerQuest::isComplete);
  EXPECT_EQ(Vorta::CameraRigLink::Rig()->Position(), glm::vec3(0));
  EXPECT_EQ((*Zentri::GameStateManager::instance)->activeState()->gameObject.name, "GameStateMenu");

  EXPECT_EQ(SceneNames(),
            (std::vector<std::string>{"Kordo_Startup", "Kordo_Loader", "LockerRoom_Android", "Main",
                                      "Kordo_MainMenu", "MultiplayerNetworking"}));
  for (auto* camera : World().FindObjectsOfType<engine::Camera>(true)) {
    EXPECT_EQ(camera->gameObject.GetComponents<Zentri::ScreenFade>().size(), 1u)
        << camera->gameObject.name << " carries one fade overlay";
  }

  ASSERT_TRUE(Until(
      [] { return *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off; }, 2));
  EXPECT_GT(Look("locker-room"), 12.0) << "the locker room shows once the fade has cleared";
}

TEST_F(StartupJourney, TheLockerRoomIsLitAndWithinTheDrawBudgetFromEverySide) {
  ToMenu();
  if (HasFatalFailure()) return;
  auto* rig = Vorta::CameraRigLink::Rig();
  ASSERT_NE(rig, nullptr);
  auto& renderer = World().GetService<engine::Renderer>();
  for (const auto& [name, yaw] : std::vector<std::pair<std::string, float>>{
           {"front", 0}, {"right", 90}, {"back", 180}, {"left", 270}}) {
    SCOPED_TRACE(name);
    rig->SetRotation(engine::Euler(0, yaw, 0));
    const double brightness = Look("locker-room-" + name);
    EXPECT_GT(brightness, 12.0) << "not a dark hole";
    EXPECT_LT(brightness, 140.0) << "dark and warm, not washed out";
    const auto* stats = renderer.StatsFor("CenterEyeAnchor");
    ASSERT_NE(stats, nullptr);
    EXPECT_LE(stats->drawCalls + stats->shadowDrawCalls, 100)
        << stats->drawCalls << " draws and " << stats->shadowDrawCalls << " shadow draws";
    EXPECT_LE(stats->triangles, 300000);
  }
}

}  // namespace
}  // namespace kordo::testing
