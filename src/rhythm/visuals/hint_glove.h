// A ghost glove in front of a cue that plays the asked punch along a path, with a swoosh trail
// revealed by a mask as it goes. Cues switch their hints on while they fly.
//
// Children: "GloveChild" (the ghost glove) and an optional "Swoosh" whose material's "_Mask"
// reveals the trail from 0 (hidden) to 1 (whole).
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace Zentri::Kordo {

class HintGlove : public engine::Component {
 public:
  float animationTime = 1;
  engine::Ease easeType = engine::Ease::InOutSine;
  bool useRotationCurve = true;
  /// Roll in turns over progress.
  engine::AnimationCurve rotationCurve;
  engine::AnimationCurve maskingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// The path of one pass, local to the hint: a quadratic curve through `pathControl`.
  glm::vec3 pathStart{0, 0, -0.3f};
  glm::vec3 pathControl{0, 0, 0};
  glm::vec3 pathEnd{0, 0, 0.3f};
  bool _isRunning = false;

  void Activate(bool enableGlove, bool enableSwoosh);
  void Deactivate();
  void StartAnimation();
  void StopAnimation();
  /// The path at progress t (0..1).
  glm::vec3 PathPoint(float t) const;
  float Mask() const { return mask_; }

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Animate();
  void SetMask(float value);
  engine::Ref<engine::GameObject> gloveChild_;
  engine::Ref<engine::MeshRenderer> swoosh_;
  engine::RoutineId routine_{};
  float mask_ = 0;
};

}  // namespace Zentri::Kordo
