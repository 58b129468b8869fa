// A cue's look: tinted in the colours of the hand that must play it, an approaching look, a hit
// burst whose spread follows the hit strength, and a bad-hit look after a failed punch. The cue
// drives it; it never acts by itself.
//
// Children it knows by name: "Target" (the cue's body, hidden by a hit) and "FX_Hit" (the burst,
// shown for half a second and scaled by the strength).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace Zentri::Kordo {

class MoveCueEffectController : public engine::Component {
 public:
  static constexpr double kBurstSeconds = 0.5;

  std::vector<engine::Ref<engine::MeshRenderer>> mRenderers;
  glm::vec4 mainColor{1};
  glm::vec4 rampColor{1};
  /// Hand: Left 0, Right 1, None 2, Both 3.
  int hand = 2;
  engine::Ref<engine::GameObject> hitTarget;
  engine::Ref<engine::GameObject> hitEffects;
  float emissionLevel = 1.3f;

  virtual void SetHand(int cueHand);
  virtual void PlayHitEffect(float strength01);
  virtual void ShowBadHit();
  virtual void Reset();

  bool BurstShowing() const { return hitEffects && hitEffects->ActiveSelf(); }

 private:
  engine::Routine Burst();
  void Paint(glm::vec4 colour);
};

}  // namespace Zentri::Kordo
