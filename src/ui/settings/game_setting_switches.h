// The on/off settings of the profile: whether cues say what they ask for in words, and whether
// a cue that reaches the head shows its hit. Each shows the profile's value when enabled and
// keeps the toggle's state when the player flips it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Toggle;
}

namespace Zentri {

class GameSettingPunchMessagesSwitch : public engine::Component {
 public:
  engine::Ref<engine::Toggle> _CueMessages;

  void UpdateValue(const engine::Toggle& toggle);

  void Start() override;
  void OnEnable() override;
};

class GraphicsOptionsView : public engine::Component {
 public:
  engine::Ref<engine::Toggle> headHitToggle;

  void OnHeadHitEffect();

  void Start() override;
  void OnEnable() override;
};

}  // namespace Zentri
