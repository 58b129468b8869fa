/*
 * Moves the player between scenes with one coroutine, SwitchEnvironment, which fades out,
 * preloads, unloads the old scene, loads the new one and fades back in. The entry points only
 * decide whether a switch is worth starting; `isReady_` is the gate that keeps a second one from
 * running beside it. `currentEnvironment_` indexes the list to find the scene to unload, so Start,
 * which sizes the list and fills in the fixed scene names, has to run before a switch.
 */
#include "session/environments/environment_manager.h"

#include <array>
#include <utility>

#include "content/workouts/workout_playlist.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/stats/current_workout.h"
#include "vr/pause/pause_links.h"

namespace Zentri {
namespace {

constexpr const char* kTestAvatarScene = "VevEduPlayer";
constexpr const char* kFlythroughScene = "CameraPanning";

/// Starts loading a debug scene beside the others, when the program has one by that name.
void LoadIfKnown(const char* name) {
  if (!engine::SceneRegistry::Find(name)) {
    platform::Log::Warning("There is no scene {} to load", name);
    return;
  }
  engine::World::Current().LoadSceneAsync(name);
}

void UnloadIfLoaded(const char* name) {
  auto& world = engine::World::Current();
  if (auto* scene = world.FindScene(name)) world.UnloadScene(*scene);
}

}  // namespace

std::string EnvironmentName(int environment) {
  static constexpr std::array<const char*, EnvironmentManager::kEnvironmentCount> kNames = {
      "LockerRoom", "Gym",    "DarkTunnel",        "Spooky",  "Winter",          "Multiplayer",
      nullptr,      "Future", "GymTutorialVevedu", "PSVRGym", "PSVRGymTutorial", "PSVRGymNight"};
  // The range is tested before the table is read. Ids 6, -1 and 12 all fall through to their
  // number: "6", "-1" and "12".
  if (environment >= 0 && environment < static_cast<int>(kNames.size()) && kNames[environment]) {
    return kNames[environment];
  }
  return std::to_string(environment);
}

void ApplyFixedSceneNames(std::vector<EnvironmentManager::EnvironmentDefinition>& list) {
  static const std::array<std::pair<int, const char*>, 8> kFixed = {{
      {EnvironmentManager::LockerRoom, "LockerRoom_Android"},
      {EnvironmentManager::Multiplayer, "DarAva_Multiplayer_Android"},
      {6, "DarAva_Multiplayer_Android"},
      {EnvironmentManager::Future, "RIZud_Future_android"},
      {EnvironmentManager::GymTutorialVevedu, "DarAva_Android"},
      {EnvironmentManager::PSVRGym, "DarAva_Android"},
      {EnvironmentManager::PSVRGymTutorial, "DarAva_Android"},
      {EnvironmentManager::PSVRGymNight, "DarAvaNight_Android"},
  }};
  // Grows the list but never cuts it, as the writes below reach index 11. Ids 1 to 4 are not in
  // the table and keep the scene names they came with.
  if (list.size() < EnvironmentManager::kEnvironmentCount) {
    list.resize(EnvironmentManager::kEnvironmentCount);
  }
  for (const auto& [id, scene] : kFixed) list[static_cast<std::size_t>(id)].sceneFileName = scene;
}

bool SwitchStarts(int selected, int current, int count) {
  // With a list of 12 and the lobby current, 1 to 11 start a switch; 0, -1 and 12 do not.
  return selected != current && selected >= 0 && selected < count;
}

void EnvironmentManager::Awake() {
  if (*instance && *instance != this) {
    platform::Log::Error("Trying to create a second instance of EnvironmentManager");
    // Makes Start and OnDestroy return at once if they run on this object, so the duplicate leaves
    // the first manager's registration alone.
    duplicate_ = true;
    selectedEnvironment = 1;
    engine::Destroy(gameObject);
    return;
  }
  instance = this;
  // The locker room answers for the lobby only until the manager is there.
  current = this;
  selectedEnvironment = 1;
}

void EnvironmentManager::OnDestroy() {
  if (duplicate_) return;
  // Each pointer is cleared only while it still points here, so a successor that has taken it over
  // stays registered.
  if (*instance == this) instance = nullptr;
  if (*current == this) current = nullptr;
}

void EnvironmentManager::Start() {
  if (duplicate_) return;
  dipToBlackTime = 0;
  currentEnvironment_ = LockerRoom;
  isFaded_ = false;
  isReady_ = true;
  selectedEnvironment = LockerRoom;
  // The lobby is current: the start-up chain has loaded it.
  ToLobby();
  dipCameraToBlack = true;
  // Switches after this point fade out for `dipToBlackTimeDelay`, 0.5 s unless it was set
  // otherwise.
  dipToBlackTime = dipToBlackTimeDelay;
  ApplyFixedSceneNames(environmentDefinition);
}

void EnvironmentManager::ToLobby() {
  if (currentEnvironment_ != LockerRoom) StartRoutine(SwitchEnvironment(LockerRoom));
}

void EnvironmentManager::ToEnvironment() {
  const int count = static_cast<int>(environmentDefinition.size());
  if (!SwitchStarts(selectedEnvironment, currentEnvironment_, count)) return;
  const auto& scene = environmentDefinition[static_cast<std::size_t>(selectedEnvironment)];
  // A switch to a place that cannot be built would leave the player in the dark, far from
  // the lobby they came from.
  if (!engine::SceneRegistry::Find(scene.sceneFileName)) {
    platform::Log::Error("Environment {} has no scene \"{}\"; staying in environment {}",
                         selectedEnvironment, scene.sceneFileName, currentEnvironment_);
    return;
  }
  StartRoutine(SwitchEnvironment(selectedEnvironment));
}

engine::Routine EnvironmentManager::SwitchEnvironment(int desired) {
  platform::Log::Info("Switching environment");
  // Set even when the call is turned away below, so a caller that wants the view to stay black
  // must clear the flag after the switch has started and before its end reads it.
  dipCameraToBlack = true;
  // A request made while a switch runs is dropped, not queued.
  if (!isReady_) co_return;
  isReady_ = false;
  platform::Log::Info("Fade to black");
  ScreenFade::FadeOut(dipToBlackTime);
  co_await engine::Seconds(dipToBlackTime);

  isFaded_ = true;
  co_await engine::Seconds(1);

  // Held here: the workout may change hands while its song loads. One without songs has
  // nothing to load.
  if (auto* holder = *CurrentWorkout::instance) {
    if (auto workout = holder->_workout; workout && workout->songs && !workout->songs->empty()) {
      co_await workout->PreloadTrack(0);
    }
  }
  Vorta::PauseLinks::ForceAccountSave();

  auto& world = engine::World::Current();
  const auto& leaving =
      environmentDefinition[static_cast<std::size_t>(currentEnvironment_)].sceneFileName;
  if (auto* scene = world.FindScene(leaving)) {
    platform::Log::Info("Unloading environment:{}", currentEnvironment_);
    world.UnloadScene(*scene);
    // Its objects go at the end of this frame.
    co_await engine::NextFrame();
  }

  platform::Log::Info("Loading environment:{}", desired);
  // From here `CurrentEnvironment()` names the destination although its scene is not loaded yet;
  // `IsReady()` tells when the switch is over. The scene to leave had to be looked up before this
  // write.
  currentEnvironment_ = desired;
  const auto* constants = *Constants::instance;
  if (desired == LockerRoom) {
    GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Lobby;
    if (bobIsLoaded) UnloadIfLoaded(kTestAvatarScene);
    bobIsLoaded = false;
  }
  if (constants && constants->videoFlythrough) {
    if (desired != LockerRoom) {
      LoadIfKnown(kFlythroughScene);
    } else {
      UnloadIfLoaded(kFlythroughScene);
    }
  }
  if (desired != LockerRoom && desired != GymTutorialVevedu && constants && constants->testAvatar) {
    LoadIfKnown(kTestAvatarScene);
    bobIsLoaded = true;
  }

  const auto& arriving = environmentDefinition[static_cast<std::size_t>(desired)].sceneFileName;
  // Without a load to wait for, the routine still runs on to its end: returning here would leave
  // `isReady_` false and turn away every later switch.
  if (auto load = world.LoadSceneAsync(arriving)) {
    co_await engine::Until([load] { return load->isDone; });
    platform::Log::Info("Scene loaded");
  } else {
    platform::Log::Error("Environment {} has no scene \"{}\"", desired, arriving);
  }
  if (auto* factory = *Kordo::MoveCueFactoryKordo::instance) {
    const auto& place = environmentDefinition[static_cast<std::size_t>(desired)];
    // The look is chosen first, so that the cache is filled for this place and not for the last
    // one.
    factory->UseLook(place.cueLook, place.cueTemplates);
    factory->PopulateCache();
  }

  if (firstRunHack) {
    platform::Log::Info("Extra load time");
    firstRunHack = false;
    co_await engine::Seconds(2);
  }
  if (desired == LockerRoom) co_await engine::Seconds(1);
  // Read only now, after the loading and the waits, so `SetDipCameraToBlack(false)` counts at any
  // moment of the switch up to here. Without the fade-in the view is left black, even though
  // `isFaded_` goes false below.
  if (dipCameraToBlack) {
    ScreenFade::FadeIn(2);
    // In the lobby the manager is ready as soon as the fade-in begins; in any other state it
    // becomes ready 2 s later, when the fade-in has had its time.
    if (*GlobalStateTracking::globalState != GlobalStateTracking::GlobalStates::Lobby) {
      co_await engine::Seconds(2);
    }
  }
  isFaded_ = false;
  isReady_ = true;
}

}  // namespace Zentri
