// The spooky and winter looks of a cue: each renderer glows in its own copy of its material, a
// trail fades behind the cue in the hand's colour, and a hit bursts into five particle systems
// (lines, spark trails, sparks and two kinds of dust) that show and fly faster the harder the hit.
//
// Children they know by name: "Sphere" (the body, a direct child), "Explosion" (the hit object)
// with "lines", "sparks_trails", "sparks", "dust" and "dust (1)", the first trail, and (spooky)
// "FX_Idle" or "FX_Idle_Curved". The winter form leaves renderers named "Cylinder001" as built.
#pragma once

#include <string_view>

#include "engine/fx/trail_renderer.h"
#include "rhythm/visuals/move_cue_effect_controller.h"

namespace Zentri::Kordo {

/// Which burst systems a hit of `strength01` shows, and how fast each flies.
struct ParticleBurst {
  bool lines = false;
  bool sparksTrails = false;
  bool sparks = false;
  bool dust = false;
  bool dust1 = false;
  /// Start speed ranges, scaled by a = 3 × strength².
  engine::FloatRange linesSpeed, sparksTrailsSpeed, sparksSpeed, dustSpeed, dust1Speed;
};
ParticleBurst BurstFor(float strength01);

class MoveCueEffectControllerSpooky : public MoveCueEffectController {
 public:
  engine::Ref<engine::GameObject> hitTargetRings;
  engine::Ref<engine::GameObject> cueMesh;
  engine::Ref<engine::TrailRenderer> trailRenderer;
  engine::Ref<engine::ParticleSystem> lines, sparksTrails, sparks, dust, dust1;
  engine::Ref<engine::MeshRenderer> arrowIcon;
  std::vector<engine::Ref<engine::Light>> light;
  float emissionLevel = 0.8f;

  void SetHand(int cueHand) override;
  void Reset() override;
  void PlayHitEffect(float strength01) override;
  void ShowBadHit() override;

 protected:
  /// What sets the winter form apart.
  bool hasIdleRings_ = true;
  bool resetsOnSetHand_ = true;
  std::string_view keepsOwnMaterial_;

 private:
  void Glow(glm::vec4 colour);
};

class MoveCueEffectControllerWinter : public MoveCueEffectControllerSpooky {
 public:
  MoveCueEffectControllerWinter() {
    emissionLevel = 1.3f;
    hasIdleRings_ = false;
    resetsOnSetHand_ = false;
    keepsOwnMaterial_ = "Cylinder001";
  }
};

}  // namespace Zentri::Kordo
