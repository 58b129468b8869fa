/*
 * Shows a word on one text label, pops it in with a scale tween and fades it in routines that step
 * the alpha once a frame. The label is the shared state, and each method copes with its absence.
 */
#include "rhythm/legacy/cue_hit_info_view.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri {

void CueHitInfoView::Awake() {
  if (!_label) {
    if (auto* text = gameObject.GetComponentInChildren<engine::Text>(true)) _label = *text;
  }
}

void CueHitInfoView::DisplayMessage(const std::string& message, MessagePosition /*position*/) {
  if (auto* label = _label.Get()) label->SetText(message);
  DoEffect();
}

void CueHitInfoView::DoEffect() {
  // Read before the shrink below, or the tween would end at the tiny scale.
  const glm::vec3 rest = transform.LocalScale();
  // Ends a pop still running, so that two tweens do not drive the same scale.
  pop_.Kill();
  transform.SetLocalScale({0.01f, 0.01f, 0});
  pop_ = engine::Tween::Scale(transform, rest, scaleInTime).SetEase(scaleEasing);
}

engine::Routine CueHitInfoView::ClearCoroutine(float waitTime) {
  co_await engine::Seconds(waitTime);
  if (auto* label = _label.Get()) label->SetText("");
}

engine::Routine CueHitInfoView::FadeTextToFullAlpha(float t) {
  auto* label = _label.Get();
  if (!label) co_return;
  glm::vec4 colour = label->Color();
  colour.a = 0;
  label->SetColor(colour);
  while (colour.a < 1) {
    co_await engine::NextFrame();
    // Each frame adds its share of `t`: with t = 0.5 and frames of 0.02 s the alpha grows by 0.04,
    // opaque after about 25 frames.
    colour.a += static_cast<float>(engine::Time().deltaTime) / t;
    label->SetColor(colour);
  }
}

engine::Routine CueHitInfoView::FadeTextToZeroAlpha(float t) {
  auto* label = _label.Get();
  if (!label) co_return;
  glm::vec4 colour = label->Color();
  colour.a = 1;
  label->SetColor(colour);
  while (colour.a > 0) {
    co_await engine::NextFrame();
    colour.a -= static_cast<float>(engine::Time().deltaTime) / t;
    label->SetColor(colour);
    // A centimetre a frame, as the word has always risen.
    label->transform.SetPosition(label->transform.Position() + glm::vec3(0, 0.01f, 0));
  }
  label->SetText("");
  engine::Destroy(gameObject);
}

}  // namespace Zentri
