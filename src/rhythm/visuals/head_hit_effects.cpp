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
  intensity = std::min(1.0f, intensity + intensityIncrement + blurThreshold);
}

void HeadHitEffects::Update() {
  const float dt = static_cast<float>(engine::Time().deltaTime);
  if (intensity > 0) intensity = std::clamp(intensity - intensityFade * dt * 4, 0.0f, 1.0f);
  if (visibleTime > 0) visibleTime = std::max(0.0f, visibleTime - dt);
}

}  // namespace Zentri::Kordo
