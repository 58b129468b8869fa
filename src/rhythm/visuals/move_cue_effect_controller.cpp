#include "rhythm/visuals/move_cue_effect_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

void MoveCueEffectController::SetHand(int cueHand) {
  hand = cueHand;
  mRenderers.clear();
  if (auto* target = transform.Find("Target")) hitTarget = target->gameObject;
  if (auto* burst = transform.Find("FX_Hit")) {
    hitEffects = burst->gameObject;
    burst->gameObject.SetActive(false);
  }
  // The burst keeps its own colours set at each hit; the body takes the hand's colours.
  for (auto* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (hitEffects && renderer->transform.IsChildOf(hitEffects->transform)) continue;
    mRenderers.emplace_back(*renderer);
  }
  const auto [main, ramp] = MoveCueColorSwatch::ColoursFor(MoveCueColorSwatch::Current(), hand);
  mainColor = main;
  rampColor = ramp;
}

void MoveCueEffectController::Paint(glm::vec4 colour) {
  for (auto& ref : mRenderers) {
    if (auto* renderer = ref.Get()) {
      auto& material = renderer->OwnMaterial();
      material.SetColor("_Color", colour);
      material.SetColor("_Emission", colour * emissionLevel);
    }
  }
}

void MoveCueEffectController::Reset() {
  // A swatch chosen since the last flight shows from this one on.
  const auto [main, ramp] = MoveCueColorSwatch::ColoursFor(MoveCueColorSwatch::Current(), hand);
  mainColor = main;
  rampColor = ramp;
  Paint(mainColor);
  if (auto* target = hitTarget.Get()) target->SetActive(true);
  if (auto* burst = hitEffects.Get()) burst->SetActive(false);
}

void MoveCueEffectController::PlayHitEffect(float strength01) {
  if (!hitEffects) return;
  if (auto* target = hitTarget.Get()) target->SetActive(false);
  auto& burst = *hitEffects;
  const float spread = 0.6f + 0.6f * strength01;
  burst.transform.SetLocalScale(glm::vec3(spread));
  for (auto* renderer : burst.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    auto& material = renderer->OwnMaterial();
    material.SetColor("_Color", mainColor);
    material.SetColor("_Emission", rampColor * (1.0f + strength01));
  }
  StartRoutine(Burst());
}

engine::Routine MoveCueEffectController::Burst() {
  if (auto* burst = hitEffects.Get()) burst->SetActive(true);
  co_await engine::Seconds(kBurstSeconds);
  if (auto* burst = hitEffects.Get()) burst->SetActive(false);
}

void MoveCueEffectController::ShowBadHit() {
  Paint(MoveCueColorSwatch::Current().badHitColor);
}

}  // namespace Zentri::Kordo
