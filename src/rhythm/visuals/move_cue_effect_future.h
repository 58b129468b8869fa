// The futuristic look of a cue: its body and glow switch between the shared cue materials of its
// hand, idle rings turn around the target, and a hit blows the target into a ring and sparks
// whose size and speed follow the hit strength.
//
// Children it knows by name: "Target" (the body), "Glow", "FX_Idle" or "FX_Idle_Curved" (idle
// rings), "FX_Idle_RingsTrail", "FX_Hit" (the hit object, with its own particle system),
// "Hit_Ring" and "Hit_MeshGlow" (particle systems below it).
#pragma once

#include "rhythm/visuals/move_cue_effect_controller.h"

namespace Zentri::Kordo {

class MoveCueEffectControllerFuture : public MoveCueEffectController {
 public:
  engine::Ref<engine::GameObject> hitTargetBase;
  engine::Ref<engine::GameObject> hitTargetRings;
  engine::Ref<engine::GameObject> hitTargetRingTrails;
  engine::Ref<engine::ParticleSystem> meshGlow;
  engine::Ref<engine::ParticleSystem> hitRing;
  engine::Ref<engine::ParticleSystem> hitMain;
  std::vector<engine::Ref<engine::Light>> lightEffects;
  engine::Ref<engine::MeshRenderer> arrowIcon;
  engine::Ref<engine::MeshRenderer> glowRenderer;
  float strength = 1;

  void SetHand(int cueHand) override;
  void Reset() override;
  void PlayHitEffect(float hitStrength) override;
  void ShowBadHit() override;

 private:
  /// The burst systems' sizes and speeds as built, which each hit scales.
  float ringSize_ = 0;
  engine::FloatRange sparkSpeed_;
};

}  // namespace Zentri::Kordo
