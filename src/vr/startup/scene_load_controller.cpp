/*
 * Runs start-up as a single routine, begun in `Awake`, in which each step waits for the one
 * before. It depends on singletons that are set elsewhere, first Constants and later the system
 * controller, so it polls for each before relying on it. A failed platform connection quits the
 * application and ends the routine early. The fade overlays come last, when the scenes of the
 * chosen path have been loaded and their cameras can be found.
 */
#include "vr/startup/scene_load_controller.h"

#include <stdexcept>

#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/log/log.h"
#include "vr/platform/platform_manager.h"
#include "vr/platform/system_controller.h"

namespace Vorta {
namespace {

using Zentri::Constants;
using Zentri::Platform::PlatformManager;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

bool Switch(bool Constants::* field) {
  // Reads as off while Constants does not exist, so the chain has to wait for it before its first
  // branch.
  return *Constants::instance && (*Constants::instance)->*field;
}

}  // namespace

void SceneLoadController::Awake() {
  Show(initialCamera, true);
  StartRoutine(Chain());
}

bool SceneLoadController::IsSceneLoaded(const std::string& sceneName) {
  const auto* scene = engine::World::Current().FindScene(sceneName);
  return scene && scene->IsLoaded();
}

// `scene` is taken by value, as the routine is suspended while loading and a reference to the
// caller's string could dangle.
engine::Routine SceneLoadController::LoadScene(std::string scene, bool errorOnFail) {
  if (IsSceneLoaded(scene)) co_return;
  if (auto load = engine::World::Current().LoadSceneAsync(scene)) {
    co_await engine::Until([load] { return load->isDone; });
    co_return;
  }
  const std::string message =
      "SceneLoadController.LoadScene: Specified scene cannot be found! {" + scene + "}";
  if (errorOnFail) throw std::runtime_error(message);
  platform::Log::Warning("{}", message);
  co_await engine::NextFrame();
}

engine::Routine SceneLoadController::Chain() {
  platform::Log::Info("LoadCrossPlatformCameraScene()");
  co_await engine::Until([] { return *Constants::instance != nullptr; });

  // The editor path skips the locker room and loads `Kordo_NoHMD` alone, while an arcade server
  // loads that scene in addition to the locker room.
  if (!Switch(&Constants::workoutEditor)) co_await LoadScene("LockerRoom_Android", true);
  if (Switch(&Constants::arcadeServer) || Switch(&Constants::workoutEditor)) {
    co_await LoadScene("Kordo_NoHMD", true);
  } else {
    platform::Log::Info("Init Camera");
  }
  Show(initialCamera, false);

  platform::Log::Info("wait on system controller");
  co_await engine::Until([] { return *SystemController::instance != nullptr; });
  platform::Log::Info("wait on platform status");
  co_await engine::Until([] {
    return PlatformManager::platformStatus() != PlatformManager::PlatformStatus::starting;
  });
  // The status is read again after this second, so a failure reported during it still stops the
  // start-up.
  co_await engine::Seconds(1);
  if (PlatformManager::platformStatus() == PlatformManager::PlatformStatus::failed) {
    platform::Log::Error("Platform connection failed so quitting");
    engine::Application::Quit();
    co_return;
  }

  platform::Log::Info("Loading main");
  co_await LoadScene("Main", true);
  // The legacy content registry gets one frame to appear; it has no part in this chain beyond.
  co_await engine::NextFrame();
  // An arcade server passes without a headset; otherwise the chain stays here until a device is
  // active.
  co_await engine::Until([] {
    return (*SystemController::instance)->activeDevice != HMDDevice::None ||
           Switch(&Constants::arcadeServer);
  });
  // Set before the main menu loads, so a true flag does not mean that the menu is there.
  isLoadComplete_ = true;
  co_await engine::NextFrame();

  platform::Log::Info("Loading main menu");
  if (!Switch(&Constants::workoutEditor)) co_await LoadScene("Kordo_MainMenu", true);
  Show(loadingCanvas, false);
  Show(shaderPreloader, false);

  if (Switch(&Constants::workoutEditor)) {
    co_await LoadScene("DarAva_WorkOutEditor", true);
    co_await LoadScene("VevEduPlayer", true);
    co_await LoadScene("WorkoutEditor", true);
    co_await engine::NextFrame();
    // The wait below captures this by reference, which holds because the variable lives in the
    // routine's frame across suspension.
    engine::GameObject* camera = nullptr;
    co_await engine::Until([&camera] {
      camera = engine::World::Current().Find("RecordingCameraBack");
      return camera != nullptr;
    });
    camera->SetActive(true);
    camera->transform.SetPosition({1.15f, 1, -1.81f});
    camera->transform.SetLocalEulerAngles({-0.06f, -21.54f, 0});
  } else {
    platform::Log::Info("Loading networking");
    co_await LoadScene("MultiplayerNetworking", true);
    if (Switch(&Constants::arcadeClient) || Switch(&Constants::arcadeServer)) {
      co_await LoadScene("ArcadeNetworking", true);
    }
  }

  // A camera whose scene gave it an overlay keeps that one: two would fight over its colour.
  for (auto* camera : engine::World::Current().FindObjectsOfType<engine::Camera>(true)) {
    if (!camera->GetComponent<Zentri::ScreenFade>()) {
      camera->gameObject.AddComponent<Zentri::ScreenFade>();
    }
  }
}

}  // namespace Vorta
