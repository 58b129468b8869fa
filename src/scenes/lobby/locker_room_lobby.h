// The lobby as the game-state machine sees it until the environment manager exists: the locker
// room is always loaded, so a switch to the lobby has nothing to do, and a workout environment
// cannot be loaded yet, which is logged.
#pragma once

#include "engine/core/component.h"
#include "session/states/environment_switch.h"

namespace Zentri {

class LockerRoomLobby : public engine::Component, public EnvironmentSwitch {
 public:
  bool dipCameraToBlack = false;
  int selectedEnvironment = 0;

  int CurrentEnvironment() const override { return 0; }
  void SetDipCameraToBlack(bool dip) override { dipCameraToBlack = dip; }
  void SelectWorkoutEnvironment(int environment) override { selectedEnvironment = environment; }
  void SwitchToLobby() override {}
  void SwitchToWorkoutEnvironment() override;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri
