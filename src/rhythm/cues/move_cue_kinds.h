// The cue kinds that the body plays: a block (both gloves inside the shield), a dodge or squat
// (the head inside the cue's volume), and the rest and stance cues that pass through the head and
// count as played either way.
#pragma once

#include <array>

#include "engine/core/object.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri::Kordo {
using SoundEffects::SoundEffectId;
}

namespace Zentri::Kordo {

class MoveCueBlock : public MoveCueControllerBase {
 public:
  std::array<engine::Ref<Vorta::ControllerMotionTracker>, 2> _motionTrackerPerHand;
  bool isHit = false;
  SoundEffectId blockSoundEffect = SoundEffectId::Kordo_InGameBlock;

  void OnMissed() override;
  void AddHitScore(engine::Collider& other, float score) override;
  void OnCueEnter(engine::Collider& other) override;
  void OnCueExit(engine::Collider& other) override;
  void OnHit() override;
  void Reset() override;
  int GetMessagePosition() const override { return 3; }
};

/// Also the squat: which one it is lies in its lane and its volume.
class MoveCueDodge : public MoveCueControllerBase {
 public:
  MoveCueDodge() { _useHeightCurve = false; }
  SoundEffectId dodgeDuckSoundEffect = SoundEffectId::Kordo_InGameDodgeDuck;

  void OnMissed() override;
  void AddHitScore(engine::Collider& other, float score) override;
  void OnCueEnter(engine::Collider& other) override;
  void Destroy() { DestroyCue(0); }
  int GetMessagePosition() const override { return 1; }
};

/// A cue for no hand that does its work as it reaches the head, or as it passes by: it counts
/// as hit either way.
class MoveCueAtHead : public MoveCueControllerBase {
 public:
  MoveCueAtHead() { _useHeightCurve = false; }
  void Initialise(CueHand /*cueHand*/) override {}
  void OnMissed() override { OnHit(); }
  void OnCueEnter(engine::Collider& other) override;
  void PlayHitEffect(float /*strength01*/) override {}
  int GetMessagePosition() const override { return 3; }
  void OnTriggerEnter(engine::Collider& other) override;
};

/// A pause in the choreography: shows the rest message as it reaches the head.
class MoveCueRest : public MoveCueAtHead {
 public:
  void OnHit() override;
};

/// Switches the player's stance as it reaches the head.
class MoveCueStance : public MoveCueAtHead {
 public:
  SoundEffectId changeStanceSoundEffect = SoundEffectId::Kordo_InGameSwtichStance;

  void OnHit() override;
};

/// The player's head: the collider tags the head carries.
bool IsHead(const engine::Collider& collider);

}  // namespace Zentri::Kordo
