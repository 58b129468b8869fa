#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "vr/platform/platform_manager.h"
#include "vr/platform/system_controller.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/scene_load_controller.h"
#include "vr/startup/setup_manager_quest.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using kordo::testing::LogCapture;
using Status = Zentri::Platform::PlatformManager::PlatformStatus;

/// Scene names in the order they were built.
std::vector<std::string>& Built() {
  static std::vector<std::string> built;
  return built;
}

void RegisterStandInScenes() {
  for (const char* name : {"LockerRoom_Android", "Kordo_NoHMD", "Main", "Kordo_MainMenu",
                           "MultiplayerNetworking", "ArcadeNetworking"}) {
    engine::SceneRegistry::Add(name, [](engine::Scene& scene) {
      Built().push_back(scene.Name());
      // Main gets a camera so that the default-path test has one that arrived with a loaded scene
      // when it checks the fades.
      if (scene.Name() == "Main") {
        engine::CreateObject("Main camera").AddComponent<engine::Camera>();
      }
    });
  }
  engine::SceneRegistry::Add("Kordo_Loader", [](engine::Scene& scene) {
    Built().push_back(scene.Name());
    auto& camera = engine::CreateObject("InitialCamera");
    camera.AddComponent<engine::Camera>();
    camera.SetActive(false);
    // The loader receives its camera after AddComponent has returned, so code that runs inside
    // AddComponent cannot rely on it.
    engine::CreateObject("Loader").AddComponent<SceneLoadController>().initialCamera = camera;
  });
}

class StartUpChainTest : public kordo::testing::VrWorldTest {
 protected:
  StartUpChainTest() {
    RegisterStandInScenes();
    Built().clear();
    engine::Application::ClearQuitRequest();
    engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
    system = &engine::CreateObject("System").AddComponent<SystemController>();
  }
  // The quit request belongs to the whole process, so it is cleared on the way out too; the
  // constructor alone would protect only tests of this fixture.
  ~StartUpChainTest() override { engine::Application::ClearQuitRequest(); }

  /// Loads the loader scene as the set-up manager would.
  void StartLoader() {
    world.LoadSceneAsync("Kordo_Loader");
    Step();
  }

  template <class F>
  bool RunUntil(F done, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame and the
    // clock stays at the moment it came true.
    for (double t = 0; t < seconds; t += world.time.fixedDeltaTime) {
      if (done()) return true;
      Step();
    }
    // The last step of the loop has not been tested yet, so the condition gets one more look once
    // the time is used up.
    return done();
  }

  SystemController* system = nullptr;
};

TEST_F(StartUpChainTest, TheDefaultPathLoadsItsScenesInOrderAndGivesEveryCameraAFade) {
  LogCapture log;
  StartLoader();
  Step(10);
  // Comparing the whole list, not just its last entry, also catches a scene built twice or too
  // early.
  EXPECT_EQ(Built(), (std::vector<std::string>{"Kordo_Loader", "LockerRoom_Android"}))
      << "waiting for the platform";
  EXPECT_FALSE(SceneLoadController::isLoadComplete());

  Zentri::Platform::PlatformManager::platformStatus(Status::ready);
  Run(1.5);
  EXPECT_TRUE(SceneLoadController::isLoadComplete());
  EXPECT_EQ(Built(), (std::vector<std::string>{"Kordo_Loader", "LockerRoom_Android", "Main",
                                               "Kordo_MainMenu", "MultiplayerNetworking"}));
  EXPECT_FALSE(world.Find("InitialCamera"));
  for (auto* camera : world.FindObjectsOfType<engine::Camera>(true)) {
    EXPECT_NE(camera->GetComponent<Zentri::ScreenFade>(), nullptr) << camera->gameObject.name;
  }
  EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Exception), 0);
}

// Against the default path, Kordo_NoHMD comes in before Main and ArcadeNetworking is added at the
// end, and the chain finishes although the device is None.
TEST_F(StartUpChainTest, TheArcadeServerPathNeedsNoHeadset) {
  Step();
  (*Zentri::Constants::instance)->arcadeServer = true;
  system->activeDevice = HMDDevice::None;
  Zentri::Platform::PlatformManager::platformStatus(Status::ready);
  StartLoader();
  Run(2);
  EXPECT_EQ(Built(), (std::vector<std::string>{"Kordo_Loader", "LockerRoom_Android", "Kordo_NoHMD",
                                               "Main", "Kordo_MainMenu", "MultiplayerNetworking",
                                               "ArcadeNetworking"}));
}

TEST_F(StartUpChainTest, WithoutAHeadsetTheChainWaits) {
  Step();
  system->activeDevice = HMDDevice::None;
  Zentri::Platform::PlatformManager::platformStatus(Status::ready);
  StartLoader();
  Run(3);
  EXPECT_FALSE(SceneLoadController::isLoadComplete());
  // Main is still built without a headset, so the wait lies between Main and Kordo_MainMenu. Once
  // a device appears, the same chain must finish within 0.2 seconds without being restarted.
  EXPECT_EQ(Built().back(), "Main");
  system->activeDevice = HMDDevice::OculusQuest;
  Run(0.2);
  EXPECT_TRUE(SceneLoadController::isLoadComplete());
}

TEST_F(StartUpChainTest, AFailedPlatformQuitsASecondLater) {
  LogCapture log;
  StartLoader();
  Zentri::Platform::PlatformManager::platformStatus(Status::failed);
  // The two runs bracket the delay: no quit after 0.9 seconds, a quit by 1.1.
  Run(0.9);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  Run(0.2);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(log.Contains("Platform connection failed so quitting"));
  Run(1);
  EXPECT_EQ(Built().back(), "LockerRoom_Android") << "the chain ended";
}

/// Runs one scene load as a routine and notes when it is over.
class Loading : public engine::Component {
 public:
  bool done = false;
  // The scene name is taken by value so that it lives in the coroutine's own frame. The flag is
  // set only when the awaited load returns normally; an exception from it skips that line.
  engine::Routine Load(std::string scene, bool errorOnFail) {
    co_await SceneLoadController::LoadScene(std::move(scene), errorOnFail);
    done = true;
  }
};

TEST_F(StartUpChainTest, LoadingALoadedSceneDoesNothingAndDoesNotWait) {
  world.LoadScene("Main");
  auto& loading = engine::CreateObject("Loading").AddComponent<Loading>();
  loading.StartRoutine(loading.Load("Main", true));
  // No frame is stepped between starting the routine and this check, so any suspension inside
  // LoadScene would leave the flag false.
  EXPECT_TRUE(loading.done);
  EXPECT_EQ(Built(), std::vector<std::string>{"Main"});
  EXPECT_TRUE(SceneLoadController::IsSceneLoaded("Main"));
  EXPECT_FALSE(SceneLoadController::IsSceneLoaded("Kordo_MainMenu"));
}

TEST_F(StartUpChainTest, AnUnknownSceneStopsTheWaiterOrWarns) {
  const std::string message =
      "SceneLoadController.LoadScene: Specified scene cannot be found! {Nowhere}";
  {
    LogCapture log;
    auto& loading = engine::CreateObject("Strict").AddComponent<Loading>();
    loading.StartRoutine(loading.Load("Nowhere", true));
    // Three frames give a waiter that was merely delayed the chance to continue; the flag staying
    // false shows that it was stopped.
    Step(3);
    EXPECT_FALSE(loading.done);
    EXPECT_EQ(log.Count(platform::LogType::Exception), 1);
  }
  {
    LogCapture log;
    auto& loading = engine::CreateObject("Lenient").AddComponent<Loading>();
    loading.StartRoutine(loading.Load("Nowhere", false));
    EXPECT_FALSE(loading.done) << "it ends after one frame";
    Step();
    EXPECT_TRUE(loading.done);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(message));
  }
}

class SetupManagerTest : public StartUpChainTest {
 protected:
  SetupManagerTest() {
    auto& rigObject = engine::CreateObject("Rig");
    engine::Ref<engine::Transform> root(rigObject.transform);
    // The link is a static member and is called long after this constructor, so the closure keeps
    // its own engine::Ref and asks it for the transform at each call.
    CameraRigLink::rig = [root] { return root.Get(); };
    rig = &rigObject.transform;
    auto& eyes = engine::CreateObject("Eyes", rig);
    eyes.AddComponent<engine::Camera>();
    events = &engine::CreateObject("EventSystem");
    setupObject = &engine::CreateObject("Setup");
    setupObject->AddComponent<SetupManagerQuest>().eventSystem = *events;
    Zentri::Platform::PlatformManager::platformStatus(Status::ready);
  }

  engine::Transform* rig = nullptr;
  engine::GameObject* events = nullptr;
  engine::GameObject* setupObject = nullptr;
};

TEST_F(SetupManagerTest, HidesThePlayerUntilLoadingIsDoneThenRevealsTheWorld) {
  Step(2);
  EXPECT_EQ(rig->Position().y, -1000);
  EXPECT_FALSE(*SetupManagerQuest::isComplete);
  // The moment of full fade is not fixed to a frame, so the test runs up to it and then checks the
  // time against a lower bound of 3.5 seconds.
  ASSERT_TRUE(RunUntil(
      [] { return *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::faded; }, 10));
  const double fadedAt = world.time.time;
  EXPECT_GE(fadedAt, 2 + 1 + 0.5) << "two seconds hidden, a second for the platform, the fade";
  EXPECT_FALSE(*SetupManagerQuest::isComplete);

  ASSERT_TRUE(RunUntil([] { return *SetupManagerQuest::isComplete; }, 6));
  // This is time on the world's clock, not time since the fade, so it covers both waits together.
  EXPECT_GE(world.time.time, 7);
  EXPECT_EQ(rig->Position(), glm::vec3(0));
  EXPECT_EQ(*Zentri::ScreenFade::fadeState, Zentri::ScreenFade::FadeState::fadeIn);
  EXPECT_FALSE(setupObject->ActiveSelf());
  EXPECT_FALSE(events->ActiveSelf());
}

}  // namespace
}  // namespace Vorta
