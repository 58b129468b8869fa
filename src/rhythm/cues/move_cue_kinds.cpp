/*
 * Judges the cues played with the body and passes the result to the session as streak, score or
 * text, with effects and sounds. Colliders come in through OnCueEnter, which ignores them once
 * `triggered` is set, so a flight that is decided stays decided. Block and dodge break the streak
 * on a miss, while the cues at the head send a miss through their own OnHit and so do their work
 * either way.
 */
#include "rhythm/cues/move_cue_kinds.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/scoring/glove_gates.h"
#include "services/sound/sound_effect_manager.h"
#include "vr/input/input_controller.h"

namespace Zentri::Kordo {

using SoundEffects::SoundEffectManager;

bool IsHead(const engine::Collider& collider) {
  return collider.gameObject.CompareTag("MainCamera") || collider.gameObject.CompareTag("Head");
}

void MoveCueBlock::OnMissed() {
  CueSession::Get().ResetHitStreak();
}

void MoveCueBlock::AddHitScore(engine::Collider& other, float /*score*/) {
  OnCueEnter(other);
}

void MoveCueBlock::OnCueEnter(engine::Collider& other) {
  // Once the flight is decided (a miss counted), fists that meet the passing shield add nothing.
  if (isHit || triggered) return;
  auto* tracker = TrackerOf(other.gameObject);
  if (!tracker) return;
  const int slot = static_cast<int>(tracker->_hand);
  // Only hands numbered 0 and 1 own a slot; any other value must stop here, before it indexes the
  // array of two.
  if (slot < 0 || slot > 1) return;
  _motionTrackerPerHand[static_cast<std::size_t>(slot)] = *tracker;
  // Both gloves have to be inside together. OnCueExit empties a slot, so one glove in and out
  // again, then the other in, leaves one slot empty and is no hit.
  if (_motionTrackerPerHand[0] && _motionTrackerPerHand[1]) OnHit();
}

void MoveCueBlock::OnCueExit(engine::Collider& other) {
  auto* tracker = TrackerOf(other.gameObject);
  if (!tracker) return;
  const int slot = static_cast<int>(tracker->_hand);
  if (slot >= 0 && slot <= 1) _motionTrackerPerHand[static_cast<std::size_t>(slot)] = nullptr;
}

void MoveCueBlock::OnHit() {
  isHit = true;
  CueSession::Get().AddHitStreak(1);
  CueSession::Get().AddScore(10);
  DestroyCue(1);
  MoveCueControllerBase::OnHit();
  PlayHitEffect(1);
  if (auto* input = *Vorta::InputController::instance) {
    if (auto* device = input->inputDevice.Get()) {
      device->TriggerHapticPulse(Vorta::Device::Hand, 0.1f, 1);
    }
  }
  SoundEffectManager::PlaySingle(blockSoundEffect);
}

void MoveCueBlock::Reset() {
  MoveCueControllerBase::Reset();
  isHit = false;
  // The cue flies again from the pool: a tracker left over from the last flight would let a single
  // fist complete the next block.
  _motionTrackerPerHand = {};
}

void MoveCueDodge::OnMissed() {
  CueSession::Get().ResetHitStreak();
}

void MoveCueDodge::AddHitScore(engine::Collider& other, float /*score*/) {
  OnCueEnter(other);
}

void MoveCueDodge::OnCueEnter(engine::Collider& other) {
  // Once played or missed, a head that drifts in later changes nothing.
  if (triggered || !IsHead(other)) return;
  CueSession::Get().AddHitStreak(1);
  CueSession::Get().AddScore(10);
  MoveCueControllerBase::OnHit();
  DestroyCue(0);
  glm::vec3 hips;
  // Only the return value counts: the avatar squats when the session can supply its hips, and the
  // position itself is not used.
  if (CueSession::Get().AvatarHips(hips)) CueSession::Get().AvatarSquatHit();
  SoundEffectManager::PlaySingle(dodgeDuckSoundEffect);
}

void MoveCueAtHead::OnTriggerEnter(engine::Collider& other) {
  OnCueEnter(other);
}

void MoveCueAtHead::OnCueEnter(engine::Collider& other) {
  // Narrower than IsHead: a collider tagged `Head` does not set off these cues, only the one
  // tagged `MainCamera`.
  if (triggered || !other.gameObject.CompareTag("MainCamera")) return;
  OnHit();
  PlayHitEffect(0);
  DestroyCue(0);
}

void MoveCueRest::OnHit() {
  MoveCueControllerBase::OnHit();
  CueSession::Get().SetBigText("MESSAGE_REST");
}

void MoveCueStance::OnHit() {
  // Reached through the miss as well: the switch happens whether or not the head met the cue,
  // but only once per flight.
  if (triggered) return;
  MoveCueControllerBase::OnHit();
  if (auto* factory = *MoveCueFactoryKordo::instance) factory->SwitchStance();
  SoundEffectManager::PlaySingle(changeStanceSoundEffect);
}

}  // namespace Zentri::Kordo
