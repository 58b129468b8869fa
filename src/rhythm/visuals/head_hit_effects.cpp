/*
 * Turns missed blocks, dodges and squats into a fading vignette. While enabled, the component
 * listens to the cue events; a matching miss refills visibleTime and raises intensity, and Update
 * drains both and writes the resulting alpha into the ring's material.
 */
#include "rhythm/visuals/head_hit_effects.h"

#include <algorithm>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "rhythm/cues/cue_session.h"

namespace Zentri::Kordo {

using MusicActions::MoveType;

void HeadHitEffects::OnEnable() {
  auto* constants = *Constants::instance;
  if (constants && constants->videoFlythrough) return;
  listener_ = MoveCueControllerBase::onMoveCueEvent->Add(*this, &HeadHitEffects::OnMoveCueEvent);
}

void HeadHitEffects::OnDisable() {
  if (listener_) MoveCueControllerBase::onMoveCueEvent->Remove(listener_);
  // Zero stands for no subscription, so a disable after an OnEnable that returned early removes
  // nothing.
  listener_ = 0;
}

void HeadHitEffects::OnMoveCueEvent(MoveCueControllerBase::MoveCueEvent moveCueEvent,
                                    MusicActions::MoveAction moveAction) {
  if (moveCueEvent != MoveCueControllerBase::MoveCueEvent::missed) return;
  const auto type = moveAction.moveType;
  if (type != MoveType::Boxing_Block && type != MoveType::Boxing_Dodge &&
      type != MoveType::Boxing_Squat) {
    return;
  }
  if (!CueSession::Get().ShowHeadEffects()) return;
  visibleTime = 1;
  intensity = std::min(1.0f, intensity + intensityIncrement);
}

float HeadHitEffects::VignetteAlpha() const {
  if (visibleTime <= 0 || intensity <= 0) return 0;
  // A threshold of zero means full strength and avoids dividing by it. With the defaults one miss
  // gives 0.3 / 0.3 = 1; half a second later intensity is 0.225, strength 0.75 and the alpha 0.75
  // * 0.25, about 0.19.
  const float strength = blurThreshold > 0 ? std::min(1.0f, intensity / blurThreshold) : 1.0f;
  // Eased out over the time it shows, so it comes as a flash and goes softly.
  return strength * visibleTime * visibleTime;
}

void HeadHitEffects::Update() {
  const float dt = static_cast<float>(engine::Time().deltaTime);
  if (intensity > 0) intensity = std::clamp(intensity - intensityFade * dt, 0.0f, 1.0f);
  if (visibleTime > 0) visibleTime = std::max(0.0f, visibleTime - dt);
  if (auto* ring = vignette.Get()) {
    const float alpha = VignetteAlpha();
    ring->SetEnabled(alpha > 0);
    if (alpha > 0) {
      auto& material = ring->OwnMaterial();
      glm::vec4 colour = material.GetColor("_Color");
      // Only the alpha is replaced, so the ring keeps its own hue; it peaks at 0.6 and never
      // covers the view completely.
      colour.a = 0.6f * alpha;
      material.SetColor("_Color", colour);
    }
  }
}

}  // namespace Zentri::Kordo
