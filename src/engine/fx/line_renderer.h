// A camera-facing strip through given points: beams, lane guides, gauge arcs.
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

class LineRenderer : public Component {
 public:
  /// Points are in world space, or else in this object's space and move with it.
  bool useWorldSpace = true;
  /// Joins the last point back to the first.
  bool loop = false;
  /// Over the line's length, 0 at the first point and 1 at the last.
  AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
  float widthMultiplier = 0.02f;
  Gradient colorGradient;

  void SetPositions(std::vector<glm::vec3> positions);
  void SetPosition(int index, glm::vec3 position);
  void SetPositionCount(int count);
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  glm::vec3 GetPosition(int index) const { return positions_.at(index); }
  MeshRenderer* Renderer() const { return renderer_.Get(); }
  Mesh* GetMesh() const { return mesh_.Get(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<glm::vec3> positions_;
  std::vector<RibbonPoint> ribbon_;
  Ref<Mesh> mesh_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace engine
