// A move cue: the target that flies from the spawn plane to the player on the beat and asks for
// one move. The base runs the flight along its lane, the phases and the cue event that game modes
// count; the kinds decide what counts as success. Cue objects are pooled, so every per-flight
// value is set again at each spawn.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "music/moves/move_action.h"
#include "vr/input/controller_motion_tracker.h"

namespace Zentri::Kordo {

class HintGlove;
class MoveCueEffectController;
class ScoringDetector;

using CueHand = Vorta::ControllerMotionTracker::Hand;

class MoveCueControllerBase : public engine::Component {
 public:
  enum class MovePhase {
    Approach = 0,
    Halfway = 1,
    PlayerReach = 2,
    Missed = 3,
    Destroy = 4,
    Bad = 5
  };
  enum class MoveCueEvent {
    destroy = 0,
    spawned = 1,
    hit = 2,
    missed = 3,
    playerReached = 4,
    playerHalfway = 5
  };
  /// The cue kind as the instructor avatar animates it.
  enum class MoveType {
    Idle = 0,
    Jab = 1,
    Hook = 2,
    Uppercut = 3,
    Squat = 4,
    Dodge = 5,
    Block = 6,
    Jump = 7
  };

  /// Every cue's events, in the order they happen; `destroy` comes when a cue is back in its
  /// pool. Per flight at most one of `hit` and `missed`.
  static inline engine::Static<engine::Event<MoveCueEvent, MusicActions::MoveAction>>
      onMoveCueEvent;

  engine::AnimationCurve _heightCurve;
  MovePhase _movePhase = MovePhase::Approach;
  MusicActions::MoveAction moveAction;
  CueHand hand = CueHand::None;
  MoveType moveType = MoveType::Idle;
  bool _paused = false;
  bool _useHeightCurve = false;
  bool triggered = false;
  bool hitOnlyWhenPaused = false;
  engine::Ref<MoveCueEffectController> hitEffectController;
  engine::Ref<ScoringDetector> scoringDetector;
  engine::Ref<engine::GameObject> hitDetectionCollider;
  bool hintOnPlayerArrivalTutorial = false;
  bool autoActivateHintGlove = true;
  bool autoActivateHintSwoosh = true;
  glm::vec3 SpawnPosition{0};
  float MissedThreshold = 0;
  float PlayerReach = 0;
  float _distanceNormalized = 0;
  float _speedNormalized = 0.5f;
  bool doOnce = true;

  /// Built below the cue at its first spawn: its look, and its contact volumes.
  engine::Template effectTemplate;
  engine::Template hitDetectionTemplate;

  /// Seconds from the spawn plane to the player's reach.
  void TravelTime(float seconds) { _speedNormalized = 1.0f / seconds; }

  // Operations a kind may replace.
  virtual void OnMissed() {}
  virtual void Initialise(CueHand cueHand);
  virtual void AddHitScore(engine::Collider& /*other*/, float /*score*/) {}
  /// Ends the flight; the factory takes the cue back `seconds` later (0: next frame).
  void DestroyCue(double seconds);
  virtual void Trigger();
  virtual void OnCueEnter(engine::Collider& /*other*/) {}
  virtual void OnCueStay(engine::Collider& /*other*/) {}
  virtual void OnCueExit(engine::Collider& /*other*/) {}
  virtual void OnHit();
  virtual void PlayHitEffect(float strength01);
  virtual void Reset();
  /// Where feedback for this cue shows (FeedbackMessage position: 0 centre .. 4 none).
  virtual int GetMessagePosition() const { return 2; }

  void SetBadHitState();
  void SimulateHit() { OnHit(); }
  void Pause(bool on) { _paused = on; }
  void ActivateHint(bool enableGlove, bool enableSwoosh);
  void DeactivateHint();
  const std::vector<engine::Ref<HintGlove>>& hints();
  /// Raises the cue event with this cue's action; `hit` and `missed` at most once per flight.
  void TriggerEvent(MoveCueEvent moveCueEvent);
  /// The local position for the current normalised distance.
  glm::vec3 CalcPos() const;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  engine::Routine ReturnAfter(double seconds);
  engine::Routine FlashBadHit();
  std::vector<engine::Ref<HintGlove>> _hints;
  bool hintsCached_ = false;
};

/// Relays the contacts of a cue's hit-detection volume to its cue.
class MoveCueCollider : public engine::Component {
 public:
  engine::Ref<MoveCueControllerBase> _moveCue;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// Marks the end of one lane (a hand, a move and a height) below the factory.
class CueTargetIdentifier : public engine::Component {
 public:
  enum class Height { high = 0, low = 1 };
  CueHand hand = CueHand::None;
  MusicActions::MoveType action = MusicActions::MoveType::None;
  Height height = Height::high;

  /// The marker's world position, lifted by how much taller than the default the player is.
  glm::vec3 GetPosition() const;
};

}  // namespace Zentri::Kordo
