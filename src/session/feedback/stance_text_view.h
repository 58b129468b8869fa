// The stance label of the play panel: which foot leads ("LEFT", "RIGHT", nothing at rest), in
// the player's language. A change of stance makes it blink for a second so it is noticed.
#pragma once

#include <array>
#include <string>

#include "core/observables/observable_value.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "music/moves/move_action.h"

namespace Zentri {

class StanceTextView : public engine::Component {
 public:
  static constexpr double kBlinkStep = 0.2;
  static constexpr double kBlinkSeconds = 1;
  /// By stance (Left, Right, Rest): what shows without a translation, and the text keys.
  static constexpr std::array<const char*, 3> STANCE_VIEW_TEXT{"LEFT", "RIGHT", ""};
  static constexpr std::array<const char*, 3> STANCE_VIEW_TEXT_LABEL{
      "INGAME_STANCELEFT_LABEL", "INGAME_STANCERIGHT_LABEL", ""};

  engine::Ref<engine::Text> _label;
  /// The session's stance; the view shows nothing without it.
  engine::Ref<ObservableValue<Stance>> _stance;
  engine::Ref<engine::GameObject> leftObject;
  engine::Ref<engine::GameObject> rightObject;
  engine::Ref<engine::Animator> leftAnimator;
  engine::Ref<engine::Animator> rightAnimator;
  bool isBlinking = true;

  /// The label in the current language, and the footwork sign of the stance.
  void SetLabelValue();
  /// The text the label shows for the current stance.
  const std::string& StanceText() const;

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnStanceChanged();
  /// Looks the stances' texts up in the current language.
  void OnLocaleChanged();
  void LookUpTexts();
  engine::Routine Blink();
  // The stances' texts in the current language, looked up once and again when it changes, as
  // the label blinks between nothing and its text.
  std::array<std::string, 3> texts_;
  bool textsLookedUp_ = false;
  engine::ListenerId localeListener_ = 0;
  engine::ListenerId stanceListener_ = 0;
};

/// The stance view of the play panel ("PlayPanelAnchor"); null when there is none.
StanceTextView* PlayPanelStanceView();
/// Refreshes the stance view of the play panel, as a session starts.
void TriggerStanceVisuals();

}  // namespace Zentri
