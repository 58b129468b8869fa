// A cue's look: tinted in the colours of the hand that must play it, an approaching look, a hit
// burst whose spread follows the hit strength, and a bad-hit look after a failed punch. The cue
// drives it; it never acts by itself. The base holds the hand's colours and the shared burst;
// each environment has its own form (futuristic, spooky, winter).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace Zentri::Kordo {

class MoveCueEffectController : public engine::Component {
 public:
  /// How long the hit object shows after a hit.
  static constexpr double kBurstSeconds = 0.5;

  std::vector<engine::Ref<engine::MeshRenderer>> mRenderers;
  std::vector<engine::Ref<engine::ParticleSystem>> pSystems;
  glm::vec4 mainColor{1};
  glm::vec4 rampColor{1};
  /// Hand: Left 0, Right 1, None 2, Both 3.
  int hand = 2;
  /// The hit object the burst shows; each form finds its own.
  engine::Ref<engine::GameObject> hitEffects;

  /// Stores the hand, collects the renderers and particle systems, takes the hand's colours.
  virtual void SetHand(int cueHand);
  virtual void PlayHitEffect(float /*strength01*/) {}
  virtual void ShowBadHit() {}
  virtual void Reset() {}

  bool BurstShowing() const { return hitEffects && hitEffects->ActiveSelf(); }

 protected:
  /// The hand's main and ramp colours from the swatch in use; every particle system that draws
  /// between two colours takes them as its start colours.
  void SetBaseColours();
  /// Shows the hit object for half a second. A second burst before the first ends is cut short
  /// when the first one's time runs out.
  void StartBurst();
  /// The lights and the first arrow below the cue that holds this effect.
  std::vector<engine::Ref<engine::Light>> ParentLights() const;
  engine::Ref<engine::MeshRenderer> ParentArrow() const;

 private:
  engine::Routine Burst();
};

/// Whether a particle system draws its start colour between two different colours.
bool IsTwoColour(const engine::ParticleSystem& system);

}  // namespace Zentri::Kordo
