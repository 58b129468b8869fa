// A ribbon left behind a moving object (a cue's streak, a glove's swoosh): points dropped as it
// moves, each living for `time` seconds, drawn facing the camera.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/component.h"
#include "engine/fx/ribbon.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class MeshRenderer;

class TrailRenderer : public Component {
 public:
  /// Seconds a point stays.
  float time = 0.5f;
  /// Over the trail, 0 at the object, 1 at the oldest point.
  AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
  float widthMultiplier = 0.1f;
  Gradient colorGradient;
  /// A new point once the object has moved this far from the last one.
  float minVertexDistance = 0.02f;
  /// While false no points are added; those there still age and go.
  bool emitting = true;

  void Clear();
  /// Points kept, not counting the one that follows the object.
  int PositionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const { return points_.at(index).position; }
  MeshRenderer* Renderer() const { return renderer_.Get(); }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::vector<Point> points_;
  std::vector<RibbonPoint> ribbon_;
  Ref<Mesh> mesh_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace engine
