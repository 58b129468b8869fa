// The real start-up chain on the virtual clock with the scripted headset: from the first scene
// through the loader, the locker room, the main scene, the main menu and the networking scene to
// the main menu state, with nothing going wrong on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "core/fade/screen_fade.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/image/png.h"
#include "scenes/scene_list.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"
#include "ui/menu/splash_controller.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"

namespace kordo::testing {
namespace {

constexpr int kShotWidth = 640;
constexpr int kShotHeight = 360;

class StartupJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    Zentri::RegisterScenes();
    std::string error;
    host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
  }

  /// Steps frames until `done` holds or `seconds` of game time have passed.
  template <class F>
  bool StepUntil(F done, double seconds) {
    const double end = host->World().time.time + seconds;
    while (host->World().time.time < end) {
      if (!host->Step()) {
        ADD_FAILURE() << "the game quit at " << host->World().time.time;
        return false;
      }
      if (done()) return true;
    }
    return false;
  }

  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : host->World().Scenes()) names.push_back(scene->Name());
    return names;
  }

  /// Mean brightness (0 to 255) of what the player sees; saved as a PNG where the
  /// KORDO_SCREENSHOTS folder is set, for a person to look at.
  double Look(const std::string& name) {
    platform::Image image{kShotWidth, kShotHeight, host->Screenshot(kShotWidth, kShotHeight)};
    if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
      const auto png = platform::EncodePng(image);
      std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.bytes.data()),
                 static_cast<std::streamsize>(png.bytes.size()));
    }
    double sum = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      sum += (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3.0;
    }
    return sum / (image.rgba.size() / 4.0);
  }

  bool ReachMenu() {
    return StepUntil(
        [] {
          auto* machine = *Zentri::GameStateManager::instance;
          auto* menu =
              machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
          return menu && menu->IsReady() &&
                 *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
        },
        30);
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
};

TEST_F(StartupJourney, ReachesTheMainMenuInTheLockerRoom) {
  // Hidden below the floor while the chain runs.
  ASSERT_TRUE(StepUntil([] { return Vorta::CameraRigLink::Rig() != nullptr; }, 1));
  host->Step();
  EXPECT_FLOAT_EQ(Vorta::CameraRigLink::Rig()->Position().y, -1000);
  EXPECT_FALSE(*Vorta::SetupManagerQuest::isComplete);
  StepUntil([] { return false; }, 1);
  EXPECT_GT(Look("loading"), 1.0) << "the title shows while the world loads";

  ASSERT_TRUE(StepUntil(
      [] { return *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::faded; }, 20));
  EXPECT_LT(Look("startup-faded"), 1.0) << "the view is black once faded out";

  // The loading logo goes out by itself once the content has loaded, before the reveal.
  const auto splashes = host->World().FindObjectsOfType<Zentri::SplashController>(true);
  ASSERT_EQ(splashes.size(), 1u);
  const auto logo = splashes.front()->anims.front();
  EXPECT_TRUE(StepUntil([&] { return !logo->ActiveSelf(); }, 5));
  EXPECT_FALSE(*Vorta::SetupManagerQuest::isComplete);

  auto menuReady = [] {
    auto* machine = *Zentri::GameStateManager::instance;
    auto* menu = machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
    return menu && menu->IsReady();
  };
  ASSERT_TRUE(StepUntil(menuReady, 20));
  EXPECT_TRUE(*Vorta::SetupManagerQuest::isComplete);
  EXPECT_EQ(Vorta::CameraRigLink::Rig()->Position(), glm::vec3(0));
  EXPECT_EQ((*Zentri::GameStateManager::instance)->activeState()->gameObject.name, "GameStateMenu");

  EXPECT_EQ(SceneNames(),
            (std::vector<std::string>{"Kordo_Startup", "Kordo_Loader", "LockerRoom_Android", "Main",
                                      "Kordo_MainMenu", "MultiplayerNetworking"}));
  for (auto* camera : host->World().FindObjectsOfType<engine::Camera>(true)) {
    EXPECT_EQ(camera->gameObject.GetComponents<Zentri::ScreenFade>().size(), 1u)
        << camera->gameObject.name << " carries one fade overlay";
  }

  ASSERT_TRUE(StepUntil(
      [] { return *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off; }, 2));
  EXPECT_GT(Look("locker-room"), 12.0) << "the locker room shows once the fade has cleared";

  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Error) << line.message;
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }
}

TEST_F(StartupJourney, TheLockerRoomIsLitAndWithinTheDrawBudgetFromEverySide) {
  ASSERT_TRUE(ReachMenu());
  auto* rig = Vorta::CameraRigLink::Rig();
  ASSERT_NE(rig, nullptr);
  auto& renderer = host->World().GetService<engine::Renderer>();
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
