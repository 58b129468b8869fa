// The punch cue: a glove that touches it must have its pull-back gate open, be the asked hand,
// have moved in the asked punch's shape and fast enough; then accuracy times the speed grade
// becomes the points, and the cue bursts.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/scoring/glove_gates.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri::Kordo {

class MoveCueHit : public MoveCueControllerBase {
 public:
  MoveCueHit() { _useHeightCurve = true; }

  engine::Ref<MotionCheckGate> motionCheckVolume;
  engine::Ref<Vorta::ControllerMotionTracker> controllerMotion;
  engine::Ref<GloveHitController> gloveHitController;
  float heavyPunchThreshold = 7;
  SoundEffects::SoundEffectId mediumPunchSoundEffect =
      SoundEffects::SoundEffectId::Kordo_InGameHitMeduim;
  SoundEffects::SoundEffectId hardPunchSoundEffect =
      SoundEffects::SoundEffectId::Kordo_InGameHitHard;
  SoundEffects::SoundEffectId missSoundEffect = SoundEffects::SoundEffectId::Kordo_InGameMiss;
  float prevNicePunchTime = 0;
  float nicePunchLimitTime = 30;
  float accuracyScoreValue = 0;
  float punchVelocity = 1;
  bool cueEntered = false;
  /// The reason the last contact failed, empty when it passed.
  std::string lastFailure;

  void Awake() override;
  void AddHitScore(engine::Collider& other, float baseScore) override;
  void OnCueEnter(engine::Collider& other) override;
  void OnHit() override;
  void OnMissed() override;
  void Reset() override;
  int GetMessagePosition() const override { return hand == CueHand::Left ? 1 : 2; }
};

}  // namespace Zentri::Kordo
