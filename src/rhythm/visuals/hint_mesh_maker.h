// The swoosh of a hint: a tube bent along a Bezier path, as thick at each point as its edge curve
// says, revealed from its start by a mask as the ghost glove travels along it.
#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "rhythm/splines/bezier_spline.h"

namespace Zentri::Kordo {

class HintMeshMaker : public engine::Component {
 public:
  /// Segments around and along the tube.
  int dimX = 20;
  int dimZ = 50;
  /// Radius in metres over the path parameter.
  engine::AnimationCurve edgeCurve = engine::AnimationCurve::Constant(0, 1, 0.02f);
  BezierSpline modifierSpline;

  /// The renderer on this object, added when missing.
  engine::MeshRenderer& meshRenderer();
  /// Rebuilds the tube from the spline and the edge curve.
  void GenerateMesh();
  /// Shows the tube from its start up to `mask` of its length (0 hidden, 1 whole); the material's
  /// "_Mask" holds the same value.
  void SetMask(float mask);
  float Mask() const { return mask_; }

  void Awake() override;

 private:
  float mask_ = 1;
};

}  // namespace Zentri::Kordo
