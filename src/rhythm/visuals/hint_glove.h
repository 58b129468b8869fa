// A ghost glove in front of a cue that plays the asked punch along a path, with a swoosh trail
// revealed by a mask as it goes. Cues switch their hints on while they fly.
//
// Children: "GloveChild" (the ghost glove) and a swoosh carrying a `HintMeshMaker`, whose mask
// runs from 0 (hidden) to 1 (the whole trail).
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "rhythm/splines/bezier_spline.h"
#include "rhythm/visuals/hint_mesh_maker.h"

namespace Zentri::Kordo {

class HintGlove : public engine::Component {
 public:
  /// Restarts the animation every frame it is not running.
  bool TEST_ANIMATION = false;
  /// Seconds of one pass along the path.
  float animationTime = 1;
  engine::Ease easeType = engine::Ease::InOutSine;
  bool useRotationCurve = true;
  /// Roll in turns over progress (1 = 360°).
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Constant(0, 1, 0);
  /// The swoosh's mask over progress.
  engine::AnimationCurve maskingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Follow the swoosh's own path instead of `modifierSpline`.
  bool useMeshSpline = false;
  BezierSpline modifierSpline;
  bool _isRunning = false;

  HintMeshMaker* hintMeshMaker() const { return hintMeshMaker_.Get(); }
  engine::GameObject* gloveChild() const { return gloveChild_.Get(); }

  void Activate(bool enableGlove, bool enableSwoosh);
  void Deactivate();
  void StartAnimation();
  void StopAnimtion();
  const BezierSpline& GetModifierSpline(bool meshSpline) const;
  /// The swoosh's mask now.
  float Mask() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine Animate();
  void SetMask(float value);
  engine::Ref<HintMeshMaker> hintMeshMaker_;
  engine::Ref<engine::GameObject> gloveChild_;
  engine::RoutineId routine_{};
};

}  // namespace Zentri::Kordo
