// What the game-state machine asks of the environment manager, which lives on a higher floor:
// whether it exists yet, and to swap the surroundings between the lobby and a workout
// environment. The manager (or, until it exists, the always-loaded locker room) registers
// itself as `current`.
#pragma once

#include "engine/core/statics.h"

namespace Zentri {

class EnvironmentSwitch {
 public:
  /// The environment the tutorial states select before their workout environment loads.
  enum Environment { GymTutorialVevedu = 8, PSVRGymTutorial = 10 };

  static inline engine::Static<EnvironmentSwitch*> current;

  virtual ~EnvironmentSwitch() = default;

  /// Whether the environment asked for last has finished loading.
  virtual bool IsReady() const { return true; }
  /// The index of the environment the player is in; 0 is the locker room.
  virtual int CurrentEnvironment() const = 0;
  /// Whether the switch below fades the cameras to black around the swap.
  virtual void SetDipCameraToBlack(bool dip) = 0;
  /// Chooses the environment that the next workout switch loads.
  virtual void SelectWorkoutEnvironment(int environment) = 0;
  /// Starts the swap; it runs on its own and is not awaited.
  virtual void SwitchToLobby() = 0;
  virtual void SwitchToWorkoutEnvironment() = 0;
};

}  // namespace Zentri
