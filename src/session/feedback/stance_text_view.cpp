/*
 * Keeps a label and two footwork signs in step with the observed stance and the current language.
 * `SetLabelValue` is the common path: start, locale changes, stance changes, disabling and
 * `TriggerStanceVisuals` all end there. It fills the `texts_` cache through `LookUpTexts` when
 * `textsLookedUp_` is false, sets the label and plays the matching sign. A stance change also
 * starts `Blink`, which reads the same cache.
 */
#include "session/feedback/stance_text_view.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

namespace {
constexpr const char* kStanceChangeState = "Stance_Change_LeftFront_to_Back";
}

void StanceTextView::Start() {
  if (!_label) {
    if (auto* value = transform.Find("StanceValue")) {
      if (auto* text = value->gameObject.GetComponent<engine::Text>()) _label = *text;
    }
  }
  if (auto* left = transform.Find("Stance_Right_to_Left")) {
    leftObject = left->gameObject;
    if (auto* a = left->gameObject.GetComponent<engine::Animator>()) leftAnimator = *a;
  }
  if (auto* right = transform.Find("Stance_Left_to_Right")) {
    rightObject = right->gameObject;
    if (auto* a = right->gameObject.GetComponent<engine::Animator>()) rightAnimator = *a;
  }
  if (auto* left = leftObject.Get()) left->SetActive(true);
  if (auto* right = rightObject.Get()) right->SetActive(true);
  // Both listeners are bound to this object, so `OnDestroy` takes them off again.
  localeListener_ = Localisation::LocalisationManager::onChangeLocaleEvent->Add(
      *this, &StanceTextView::OnLocaleChanged);
  if (auto* stance = _stance.Get()) {
    stanceListener_ = stance->_changedEvent.Add(*this, &StanceTextView::OnStanceChanged);
  }
  // Events report only later changes, so the stance already in force is shown here.
  SetLabelValue();
}

void StanceTextView::OnDestroy() {
  Localisation::LocalisationManager::onChangeLocaleEvent->Remove(localeListener_);
  if (auto* stance = _stance.Get()) stance->_changedEvent.Remove(stanceListener_);
}

void StanceTextView::LookUpTexts() {
  auto* localisation = *Localisation::LocalisationManager::instance;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    // A stance with no text key gets an empty text and is never looked up.
    if (!*STANCE_VIEW_TEXT_LABEL[i]) {
      texts_[i].clear();
    } else if (!localisation) {
      texts_[i] = STANCE_VIEW_TEXT[i];
    } else {
      texts_[i] = localisation->GetLocalisedString(STANCE_VIEW_TEXT_LABEL[i], STANCE_VIEW_TEXT[i],
                                                   "StanceTextView", "Stance change label");
    }
  }
  // A stance first taken in the middle of a song then renders no glyph.
  if (auto* label = _label.Get()) {
    for (const auto& text : texts_) label->Prepare(text);
  }
  // Without the localisation manager the English texts stand in until it comes.
  textsLookedUp_ = localisation != nullptr;
}

const std::string& StanceTextView::StanceText() const {
  // The function returns a reference, so the empty result must be static to outlive the call.
  static const std::string none;
  auto* stance = _stance.Get();
  if (!stance) return none;
  // The stance value is the index into `texts_`, so the enum's order must match that of the text
  // arrays. The cast makes a negative value huge, and the range check then catches it too.
  const auto index = static_cast<std::size_t>(stance->value());
  if (index >= texts_.size()) return none;
  return texts_[index];
}

void StanceTextView::OnLocaleChanged() {
  // Marking the cache stale first makes `SetLabelValue` look the texts up again; otherwise the old
  // language would stay.
  textsLookedUp_ = false;
  SetLabelValue();
}

void StanceTextView::SetLabelValue() {
  // Without the localisation manager the label shows its English text rather than nothing.
  auto* stance = _stance.Get();
  if (!stance) return;
  // While no localisation manager exists the flag stays false, so each call tries the lookup
  // again.
  if (!textsLookedUp_) LookUpTexts();
  if (auto* label = _label.Get()) label->SetText(StanceText());
  auto* animator = stance->value() == Stance::Left    ? leftAnimator.Get()
                   : stance->value() == Stance::Right ? rightAnimator.Get()
                                                      : nullptr;
  // A sign already in this state is left to run on; refreshing the label does not restart its
  // animation. A stance other than left or right plays neither sign.
  if (animator && animator->CurrentStateName() != kStanceChangeState) {
    animator->Play(kStanceChangeState, 0);
  }
}

void StanceTextView::OnStanceChanged() {
  SetLabelValue();
  // A stance reset while the play area is put away changes the label only.
  if (!gameObject.ActiveInHierarchy()) return;
  isBlinking = true;
  StartRoutine(Blink());
}

engine::Routine StanceTextView::Blink() {
  // Blank and shown in turn for a second, ending on the text.
  double elapsed = 0;
  // The time is checked only after a full round of 0.4 s, so elapsed goes 0.4, 0.8, 1.2 and the
  // blink takes three rounds, a little over `kBlinkSeconds`. Ending on a full round leaves the
  // text visible.
  while (isBlinking) {
    if (auto* label = _label.Get()) label->SetText({});
    co_await engine::Seconds(kBlinkStep);
    // The text is read afresh on each round, so a stance or language that changes during the blink
    // shows at once.
    if (auto* label = _label.Get()) label->SetText(StanceText());
    co_await engine::Seconds(kBlinkStep);
    elapsed += 2 * kBlinkStep;
    if (elapsed >= kBlinkSeconds) isBlinking = false;
  }
}

void StanceTextView::OnDisable() {
  // The blink may be stopped while the label is blank, so the text is put back after the routines
  // end, not before.
  StopAllRoutines();
  SetLabelValue();
}

StanceTextView* PlayPanelStanceView() {
  auto* anchor = engine::World::Current().Find("PlayPanelAnchor");
  return anchor ? anchor->GetComponentInChildren<StanceTextView>(true) : nullptr;
}

void TriggerStanceVisuals() {
  if (auto* view = PlayPanelStanceView()) view->SetLabelValue();
}

}  // namespace Zentri
