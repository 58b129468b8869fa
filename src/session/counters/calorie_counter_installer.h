// Puts a calorie counter on the player's headset and on each glove of the rig, whether the rig
// finished setting itself up before this component started or does so later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Zentri {

class CalorieCounterInstaller : public engine::Component {
 public:
  void Start() override;

  /// Adds a counter to `device` unless it has one.
  static void Equip(engine::GameObject& device, bool isHmd);
};

}  // namespace Zentri
