/*
 * Judges a glove's contact with a punch cue and turns a pass into points, sound and effects.
 * AddHitScore stores the accuracy and runs OnCueEnter, which checks gate, hand, shape and speed in
 * that order and keeps the first failure. A pass may scale the score by speed before OnHit books
 * the points and destroys the cue; a failure is logged and OnHit is not called. Reset clears the
 * contact state and the motion check volume.
 */
#include "rhythm/scoring/move_cue_hit.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "platform/log/log.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/scoring/motion_vector_gate.h"
#include "rhythm/scoring/scoring_detector.h"
#include "services/logs/player_log.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::Kordo {

using SoundEffects::SoundEffectManager;

namespace {
const char* PunchName(MusicActions::MoveType type) {
  switch (type) {
    case MusicActions::MoveType::Boxing_Jab:
      return "Boxing_Jab";
    case MusicActions::MoveType::Boxing_Hook:
      return "Boxing_Hook";
    case MusicActions::MoveType::Boxing_UpperCut:
      return "Boxing_UpperCut";
    default:
      return "None";
  }
}
const char* HandName(CueHand hand) {
  // The mask keeps the index within the four names whatever the enum holds; the order of the names
  // must follow the enum's values.
  constexpr const char* kNames[] = {"Left", "Right", "None", "Both"};
  return kNames[static_cast<int>(hand) & 3];
}
void LogPlay(const std::string& line) {
  if (auto* log = *PlayerLog::instance) log->Log(line);
}
bool InTutorial() {
  auto* factory = *MoveCueFactoryKordo::instance;
  return factory && factory->_isTutorial;
}
}  // namespace

void MoveCueHit::Awake() {
  if (auto* gate = gameObject.GetComponentInChildren<MotionCheckGate>(true)) {
    motionCheckVolume = *gate;
  }
}

void MoveCueHit::AddHitScore(engine::Collider& other, float baseScore) {
  // Must be set before OnCueEnter, because a passing contact scales and spends it within that same
  // call.
  accuracyScoreValue = baseScore;
  OnCueEnter(other);
}

void MoveCueHit::OnCueEnter(engine::Collider& other) {
  if (triggered || (hitOnlyWhenPaused && !_paused)) return;
  // Set before any check, so that a contact which fails later is not also logged by OnMissed as a
  // complete miss.
  cueEntered = true;
  auto* tracker = TrackerOf(other.gameObject);
  if (!tracker) {
    platform::Log::Info("no motion controller on {}", other.gameObject.name);
    return;
  }
  controllerMotion = *tracker;
  auto* pullBack = other.gameObject.GetComponent<GloveHitController>();
  if (!pullBack) {
    platform::Log::Info("no glove hit controller on {}", other.gameObject.name);
    return;
  }
  gloveHitController = *pullBack;
  auto* shape = other.gameObject.GetComponent<MotionVectorGate>();
  auto* history = HistoryRecorder::For(*tracker);
  // Without a recorder the speed counts as 0, which cannot exceed a threshold of 0 or more.
  const float averageSpeed = history ? history->_positionHistory._averageSpeed : 0.0f;
  const int position = hand == CueHand::Right ? 2 : 1;
  std::string failure;
  std::string key;
  // The order of the branches decides which failure is reported. The shape is tested only once the
  // gate is open and the hand is right.
  if (!pullBack->CanHit()) {
    failure = "PULL BACK TO PUNCH";
    key = "MESSAGE_PULLBACK";
  } else if (static_cast<CueHand>(tracker->_hand) != hand) {
    failure = "WRONG HAND (" + moveAction.ToString() + ")" + HandName(tracker->_hand);
    key = "MESSAGE_WRONGHAND";
  } else if (!shape || !shape->IsPunchOfType(moveAction.moveType, hand)) {
    failure = "PUNCH ACCURATELY " + moveAction.ToString() + "<>" +
              (shape ? PunchName(shape->GetPunchType()) : "None");
    key = "MESSAGE_PUNCHACCURATELY";
  }
  if (!key.empty() && InTutorial()) CueSession::Get().DisplayMessage(key, position);

  glm::vec3 hips;
  auto* constants = *Constants::instance;
  const float energyThreshold = constants ? constants->EnergyThreshold : 0.0f;
  // The speed check applies only when no avatar hips are available; the position itself is not
  // used. The average is in metres per recorded point, not per second, and a value equal to the
  // threshold fails.
  if (failure.empty() && !CueSession::Get().AvatarHips(hips) && averageSpeed <= energyThreshold) {
    failure = fmt::format("PUNCH FASTER {}", averageSpeed);
    if (InTutorial()) CueSession::Get().DisplayMessage("MESSAGE_PUNCHFASTER", position);
  }
  lastFailure = failure;

  if (failure.empty()) {
    const float now = static_cast<float>(engine::Time().time);
    // The timer starts at 0, so with the default limit no praise comes in the first 30 seconds of
    // game time. It also restarts in the tutorial, where the message is withheld.
    if (now - prevNicePunchTime >= nicePunchLimitTime && averageSpeed > 0.07f) {
      prevNicePunchTime = now;
      if (!InTutorial()) CueSession::Get().DisplayMessage("MESSAGE_NICEPUNCH", position);
    }
    const float peak = shape ? shape->PeakVelocity() : 0.0f;
    // The peak is a distance per frame, so dividing by the frame time gives metres per second:
    // 0.05 m in a 0.01 s frame is 5 m/s. The floor avoids a division by zero.
    const double frame = std::max(engine::Time().unscaledDeltaTime, 1e-6);
    CueSession::Get().AddPunchSpeed(static_cast<float>(peak / frame));
    auto* parent = other.transform.Parent();
    if (parent && CueSession::Get().GradesPunchSpeed(parent->gameObject)) {
      punchVelocity = SpeedGrade(peak);
      // A peak of 0.05 m gives a grade of 4, which turns an accuracy of 8 into 32.
      accuracyScoreValue *= std::nearbyint(punchVelocity);
    }
    LogPlay("Hit: (" + moveAction.ToString() + ")");
    OnHit();
    tracker->TriggerHapticPulse();
    return;
  }
  if (constants && constants->enableRedCues) SetBadHitState();
  const std::string dump = shape ? shape->VectorDump : std::string();
  LogPlay("Missed (" + moveAction.ToString() + ")" + failure + dump);
  platform::Log::Info("Missed:{}, {}", failure, dump);
}

void MoveCueHit::OnHit() {
  CueSession::Get().AddHitStreak(1);
  // The speed grade is already in the accuracy value, so 1 is passed here to avoid applying it
  // twice. The call still truncates to an integer and lifts 0 to 1.
  const int points = PunchPoints(accuracyScoreValue, 1);
  accuracyScoreValue = static_cast<float>(points);
  CueSession::Get().AddScore(points);
  CueSession::Get().ShowScore(points, points, transform.Position());
  // Uses the points just booked, so 32 points give an effect size of 0.82.
  PlayHitEffect(0.1f + 0.0225f * accuracyScoreValue);
  DestroyCue(1);
  SoundEffectManager::PlaySingle(punchVelocity < heavyPunchThreshold ? mediumPunchSoundEffect
                                                                     : hardPunchSoundEffect);
  MoveCueControllerBase::OnHit();
}

void MoveCueHit::OnMissed() {
  if (!cueEntered && !InTutorial()) {
    LogPlay("Missed (" + moveAction.ToString() + ") Complete miss");
  }
  CueSession::Get().ResetHitStreak();
  SoundEffectManager::PlaySingle(missSoundEffect);
}

void MoveCueHit::Reset() {
  accuracyScoreValue = 0;
  cueEntered = false;
  lastFailure.clear();
  MoveCueControllerBase::Reset();
  if (auto* gate = motionCheckVolume.Get()) gate->ResetGate();
}

}  // namespace Zentri::Kordo
