/*
 * Flies a cue along its lane in fixed steps and turns its position into phases and events. The
 * factory calls Initialise and then Trigger; from there FixedUpdate advances the normalised
 * distance and CalcPos maps it to a local position. Hits and misses meet in TriggerEvent, where
 * one flag lets a single result through. DestroyCue ends the flight and, after a delay, offers the
 * cue to the factories.
 */
#include "rhythm/cues/move_cue_controller_base.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "rhythm/scoring/scoring_detector.h"
#include "rhythm/visuals/hint_glove.h"
#include "rhythm/visuals/move_cue_effect_controller.h"

namespace Zentri::Kordo {

namespace {
// The height of the figure a cue aims at while the instructor avatar leads.
constexpr float kAvatarHeight = 1.654f;
}  // namespace

void MoveCueControllerBase::Initialise(CueHand cueHand) {
  // Child objects are built once per pooled cue, so the hand of the first spawn stays. That fits
  // the factory's pool, whose key contains the hand.
  if (!doOnce) return;
  doOnce = false;
  hand = cueHand;
  if (effectTemplate) {
    auto& effect = engine::World::Current().Instantiate(effectTemplate, &transform);
    effect.transform.SetLocalPosition(glm::vec3(0));
    hitEffectController = effect.GetComponentInChildren<MoveCueEffectController>(true);
  }
  if (hitDetectionTemplate) {
    auto& detection = engine::World::Current().Instantiate(hitDetectionTemplate, &transform);
    detection.transform.SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
    hitDetectionCollider = detection;
    if (auto* relay = detection.GetComponentInChildren<MoveCueCollider>(true)) {
      relay->_moveCue = *this;
    }
  }
  if (auto* detector = gameObject.GetComponentInChildren<ScoringDetector>(true)) {
    scoringDetector = *detector;
    detector->_moveCue = *this;
  }
  if (auto* effect = hitEffectController.Get()) effect->SetHand(static_cast<int>(hand));
  Reset();
  DeactivateHint();
}

void MoveCueControllerBase::DestroyCue(double seconds) {
  // The phase doubles as a guard: a second call starts no second return routine, and FixedUpdate
  // stops moving the cue.
  if (_movePhase == MovePhase::Destroy) return;
  _movePhase = MovePhase::Destroy;
  StartRoutine(ReturnAfter(seconds));
}

engine::Routine MoveCueControllerBase::ReturnAfter(double seconds) {
  if (seconds > 0) {
    co_await engine::Seconds(seconds);
  } else {
    // Even without a delay the return waits a frame, so the cue is not parked while the caller of
    // DestroyCue is still working on it.
    co_await engine::NextFrame();
  }
  if (auto* factory = *MoveCueFactoryKordo::instance) factory->OnCueFinished(*this);
  // A cue of the name-based factory goes back to its own pool.
  if (auto* legacy = *MoveCueFactory::instance) legacy->OnCueFinished(*this);
}

void MoveCueControllerBase::Trigger() {
  // A reused cue still carries the phase that ended its last flight, and FixedUpdate would skip it
  // if this were left at Destroy.
  _movePhase = MovePhase::Approach;
  _distanceNormalized = 0;
  transform.SetLocalPosition(CalcPos());
  transform.SetLocalScale(glm::vec3(1));
  TriggerEvent(MoveCueEvent::spawned);
}

void MoveCueControllerBase::OnHit() {
  DeactivateHint();
  // Off for the rest of this flight; Reset() switches it on again.
  if (auto* detector = scoringDetector.Get()) detector->gameObject.SetActive(false);
  TriggerEvent(MoveCueEvent::hit);
}

void MoveCueControllerBase::PlayHitEffect(float strength01) {
  if (auto* effect = hitEffectController.Get()) effect->PlayHitEffect(strength01);
}

void MoveCueControllerBase::Reset() {
  triggered = false;
  hitOnlyWhenPaused = false;
  _paused = false;
  if (auto* detector = scoringDetector.Get()) detector->gameObject.SetActive(true);
  if (auto* effect = hitEffectController.Get()) effect->Reset();
}

void MoveCueControllerBase::SetBadHitState() {
  auto* factory = *MoveCueFactoryKordo::instance;
  // In the tutorial a bad hit only flashes: the cue flies on and can still be hit. Elsewhere it
  // counts as the miss of this flight.
  if (factory && factory->_isTutorial) {
    StartRoutine(FlashBadHit());
    return;
  }
  OnMissed();
  if (auto* effect = hitEffectController.Get()) effect->ShowBadHit();
  // Listeners to the missed event see the phase Bad; DestroyCue then replaces it with Destroy and
  // keeps the cue in place while it flashes.
  _movePhase = MovePhase::Bad;
  TriggerEvent(MoveCueEvent::missed);
  auto* constants = *Constants::instance;
  DestroyCue(constants ? constants->redCueFlashDuration : 0.15);
}

engine::Routine MoveCueControllerBase::FlashBadHit() {
  if (auto* effect = hitEffectController.Get()) effect->ShowBadHit();
  auto* constants = *Constants::instance;
  co_await engine::Seconds(constants ? constants->redCueFlashDuration : 0.15);
  if (auto* effect = hitEffectController.Get()) effect->Reset();
}

const std::vector<engine::Ref<HintGlove>>& MoveCueControllerBase::hints() {
  // A flag of its own, because an empty list is a valid result and would otherwise be searched for
  // again on every call.
  if (!hintsCached_) {
    hintsCached_ = true;
    // Parked cues are inactive when first set up, so inactive hints count too.
    for (auto* hint : gameObject.GetComponentsInChildren<HintGlove>(true)) {
      _hints.emplace_back(*hint);
    }
  }
  return _hints;
}

void MoveCueControllerBase::ActivateHint(bool enableGlove, bool enableSwoosh) {
  for (const auto& hint : hints()) {
    if (auto* h = hint.Get()) h->Activate(enableGlove, enableSwoosh);
  }
}

void MoveCueControllerBase::DeactivateHint() {
  for (const auto& hint : hints()) {
    if (auto* h = hint.Get()) h->Deactivate();
  }
}

void MoveCueControllerBase::TriggerEvent(MoveCueEvent moveCueEvent) {
  if (moveCueEvent == MoveCueEvent::hit || moveCueEvent == MoveCueEvent::missed) {
    // The first result wins: a contact after a miss raises nothing more. Reset() clears the flag,
    // which the factory calls both on parking and on reuse.
    if (triggered) return;
    triggered = true;
  }
  onMoveCueEvent->Invoke(moveCueEvent, moveAction);
}

glm::vec3 MoveCueControllerBase::CalcPos() const {
  glm::vec3 hips(0);
  float lift = 0;
  if (CueSession::Get().AvatarHips(hips)) {
    // The lane marker was raised by the player's height; adding this takes that height out again,
    // so the cue fits the avatar instead.
    lift = kAvatarHeight - CueSession::Get().PlayerHeight();
  }
  const float h = _useHeightCurve ? _heightCurve.Evaluate(_distanceNormalized) : 0.0f;
  const float d = _distanceNormalized;
  // Distance 0 is the spawn plane and 1 the reach, with no clamp above 1. From z 10 to a reach of
  // 1 without an avatar, 0.5 gives 5.5 and 1.2 gives -0.8, which is how a missed cue passes the
  // player.
  const float z = SpawnPosition.z + (hips.z + PlayerReach - SpawnPosition.z) * d;
  float x = SpawnPosition.x + hips.x * d;
  // The height curve also bends the lane sideways, in opposite directions for the two hands. Cues
  // for both hands or none stay straight.
  if (hand == CueHand::Right) x += h;
  if (hand == CueHand::Left) x -= h;
  return {x, SpawnPosition.y + lift + h, z};
}

void MoveCueControllerBase::OnEnable() {
  if (autoActivateHintGlove || autoActivateHintSwoosh) {
    ActivateHint(autoActivateHintGlove, autoActivateHintSwoosh);
  }
}

void MoveCueControllerBase::OnDisable() {
  DeactivateHint();
}

void MoveCueControllerBase::FixedUpdate() {
  if (_paused) return;
  if (_movePhase == MovePhase::Destroy || _movePhase == MovePhase::Bad) return;
  // At speed 0.5 a step of 0.02 s adds 0.01, so the reach comes after 2 s.
  _distanceNormalized += static_cast<float>(engine::Time().fixedDeltaTime) * _speedNormalized;
  transform.SetLocalPosition(CalcPos());
  const double z = transform.Position().z;
  // At most one phase changes per step, so a long step that crosses two marks still raises their
  // events in order. With spawn z 10 and reach 1 the halfway mark lies at 2.25.
  switch (_movePhase) {
    case MovePhase::Approach:
      // A quarter of the span, not its midpoint: the mark comes late in the flight.
      if (z < 0.25 * (static_cast<double>(SpawnPosition.z) - PlayerReach)) {
        _movePhase = MovePhase::Halfway;
        TriggerEvent(MoveCueEvent::playerHalfway);
      }
      break;
    case MovePhase::Halfway:
      if (z < PlayerReach) {
        _movePhase = MovePhase::PlayerReach;
        TriggerEvent(MoveCueEvent::playerReached);
      }
      break;
    case MovePhase::PlayerReach:
      if (z < MissedThreshold) {
        OnMissed();
        _movePhase = MovePhase::Missed;
        TriggerEvent(MoveCueEvent::missed);
      }
      break;
    case MovePhase::Missed:
      if (z <= MissedThreshold - 2.0) {
        // The phase is now Destroy, so no later step pulls the cue back from the height it is
        // moved to while it waits for its return.
        DestroyCue(1);
        transform.SetPosition({0, 100, 0});
      }
      break;
    default:
      break;
  }
}

void MoveCueCollider::OnTriggerEnter(engine::Collider& other) {
  if (auto* cue = _moveCue.Get()) cue->OnCueEnter(other);
}

void MoveCueCollider::OnTriggerStay(engine::Collider& other) {
  if (auto* cue = _moveCue.Get()) cue->OnCueStay(other);
}

void MoveCueCollider::OnTriggerExit(engine::Collider& other) {
  if (auto* cue = _moveCue.Get()) cue->OnCueExit(other);
}

glm::vec3 CueTargetIdentifier::GetPosition() const {
  auto* constants = *Constants::instance;
  const float defaultHeight = constants ? constants->DEFAULTHEIGHT : 1.66f;
  // With a default of 1.66, a player of 1.80 m raises the lane by 0.14. When constantHeight is
  // set, a fixed 1.6 replaces the profile's height.
  const float height =
      constants && constants->constantHeight ? 1.6f : CueSession::Get().PlayerHeight();
  return transform.Position() + glm::vec3(0, height - defaultHeight, 0);
}

}  // namespace Zentri::Kordo
