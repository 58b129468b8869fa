// The on/off settings of the profile and the graphics choice: whether cues say what they ask
// for in words, whether the menus stand in the dark, whether a cue that reaches the head shows
// its hit, and how much the renderer may spend. Each shows the stored value when enabled and
// keeps the control's state when the player changes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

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

/// On: the menus stand in the dark (the default); off: in the light.
class GameSettingUISwitch : public engine::Component {
 public:
  engine::Ref<engine::Toggle> _LightingMode;

  /// Ignored while no game state runs; during a session the room is asked to follow.
  void UpdateLightingValue(const engine::Toggle& toggle);

  void Start() override;
  void OnEnable() override;
};

class GraphicsOptionsView : public engine::Component {
 public:
  /// The stored preference that holds the chosen level across runs.
  static constexpr const char* kQualityPreference = "Quality";

  /// Entry i stands for quality level i.
  std::vector<engine::Ref<engine::Toggle>> orderedQualityToggles;
  engine::Ref<engine::Toggle> headHitToggle;

  /// Acts only when the level's toggle is on: sets the renderer's level and stores it at once.
  void SetQualityLevel(int level);
  void OnHeadHitEffect();

  void Start() override;
  void OnEnable() override;
};

/// One quality toggle's pick: a click on the level already chosen sets and keeps it again, as
/// any other pick does; its toggle group alone would let that click pass unnoticed.
class QualityLevelPick : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerClickHandler {
 public:
  engine::Ref<GraphicsOptionsView> view;
  int level = 0;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  bool wasOn_ = false;
};

}  // namespace Zentri
