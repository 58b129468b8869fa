// Owns the places a session is boxed in and every move between them. The lobby (the locker
// room) and each workout environment are scenes of their own, loaded beside the scenes that stay
// for the whole run; the manager swaps them behind a fade to black, and meanwhile loads the
// first song of the class and saves the account, so all heavy work happens while the view is
// black. It is the game-state machine's `EnvironmentSwitch`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/render/texture.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/states/environment_switch.h"

namespace Zentri {

class EnvironmentManager : public engine::Component, public EnvironmentSwitch {
 public:
  /// The environment ids, indexes into the list; 6 has no name.
  enum Environments {
    LockerRoom = 0,
    Gym = 1,
    DarkTunnel = 2,
    Spooky = 3,
    Winter = 4,
    Multiplayer = 5,
    Future = 7,
    GymTutorialVevedu = 8,
    PSVRGym = 9,
    PSVRGymTutorial = 10,
    PSVRGymNight = 11,
  };
  static constexpr int kEnvironmentCount = 12;

  struct EnvironmentDefinition {
    std::string displayName;
    /// Shown under the title; empty shows none.
    std::string description;
    /// The button's background; may be empty.
    engine::Ref<engine::Texture> image;
    std::string sceneFileName;
    /// Gets a button in the environment chooser.
    bool isSelectable = false;
    /// The look of the cues in this place, and the templates that build it; a place without
    /// templates keeps the cues of the last one.
    int cueLook = 0;
    std::vector<Kordo::CueTemplate> cueTemplates;
  };

  static inline engine::Static<EnvironmentManager*> instance;

  /// In id order; at least kEnvironmentCount entries once started.
  std::vector<EnvironmentDefinition> environmentDefinition;
  /// When true at the end of a switch, the view fades back in.
  bool dipCameraToBlack = true;
  float dipToBlackTimeDelay = 0.5f;
  /// The fade-out time and the wait after it, in every switch.
  float dipToBlackTime = 0;
  /// What the next switch out of the lobby loads.
  int selectedEnvironment = 0;
  bool bobIsLoaded = false;
  /// When set, the next switch waits 2 s more after its load, and clears it.
  bool firstRunHack = false;

  int currentEnvironment() const { return currentEnvironment_; }
  /// True from the moment the view is black until the switch ends.
  bool isFaded() const { return isFaded_; }
  /// False while a switch runs.
  bool isReady() const { return isReady_; }
  std::vector<EnvironmentDefinition> environmentList() const { return environmentDefinition; }

  /// Chooses what the next switch out of the lobby loads; starts nothing.
  void SetEnvironment(int desiredEnvironment) { selectedEnvironment = desiredEnvironment; }
  /// Back to the locker room, unless the player is there.
  void ToLobby();
  /// To the selected environment, unless it is current, outside the list, or has no scene.
  void ToEnvironment();

  // EnvironmentSwitch
  bool IsReady() const override { return isReady_; }
  int CurrentEnvironment() const override { return currentEnvironment_; }
  void SetDipCameraToBlack(bool dip) override { dipCameraToBlack = dip; }
  void SelectWorkoutEnvironment(int environment) override { SetEnvironment(environment); }
  void SwitchToLobby() override { ToLobby(); }
  void SwitchToWorkoutEnvironment() override { ToEnvironment(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine SwitchEnvironment(int desiredEnvironment);

  int currentEnvironment_ = 0;
  bool isFaded_ = false;
  bool isReady_ = true;
  bool duplicate_ = false;
};

/// The name an environment goes by in analytics: its id's name, or its number for the unnamed.
std::string EnvironmentName(int environment);
/// The scene names fixed by the game, written over the list's at start: the locker room, the
/// multiplayer gym, the future arena and the three gyms. The list grows to hold them.
void ApplyFixedSceneNames(std::vector<EnvironmentManager::EnvironmentDefinition>& list);
/// Whether a switch out of the lobby to `selected` starts: it must differ from `current` and lie
/// inside a list of `count`.
bool SwitchStarts(int selected, int current, int count);

}  // namespace Zentri
