// The glove adjustment mode of the menus: the menu state turns to GLOVES, the hands show the
// gloves in their adjust state with the triggers hooked, and the player re-seats each glove by
// holding its trigger, moving the hand and letting go; Back leaves the mode.
//
// `GloveAdjustment_UI` runs the adjustment screen's start button and Back, and
// `GloveAdjustment_Main`, on the rig, follows the menu state: it enables the glove triggers while
// the mode lasts; what the hands show then is the rig's controller state. In a class the pause
// menu opens the mode by itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "vr/calibration/glove_trigger.h"
#include "vr/pause/menu_state.h"

namespace Vorta {

class GloveAdjustment_UI : public engine::Component {
 public:
  /// Each optional: what the screen shows during the mode, the settings button it hides while
  /// it is enabled, and the start button that the mode replaces.
  engine::Ref<engine::GameObject> adjustmentUIContainer;
  engine::Ref<engine::GameObject> settingsButton;
  engine::Ref<engine::GameObject> startButton;

  void StartAdjustment();
  /// One press of Back ends the mode once.
  void HandleInput();
  void EndAdjustment();
  bool IsAdjusting() const { return listener_ != 0; }
  /// Whether a press of Back now is the adjustment's: it is open, or that press just closed it.
  /// Whoever else answers Back leaves it alone then.
  bool HoldsBack() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Dies with the component.
  engine::ListenerId listener_ = 0;
  std::int64_t endedFrame_ = -1;
};

class GloveAdjustment_Main : public engine::Component {
 public:
  /// Every glove trigger among the children, collected when the component is created.
  std::vector<engine::Ref<GloveTrigger>> gloveTriggers;

  void StartAdjustment();
  void EndAdjustment();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateChange(MenuState::State oldState, MenuState::State newState);
  engine::ListenerId listener_ = 0;
};

}  // namespace Vorta
