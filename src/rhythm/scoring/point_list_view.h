// Draws a point list as it changes: a line through its points and an arrow turned along its
// overall motion. The debug tracker view shows a glove's recent path with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/fx/line_renderer.h"
#include "rhythm/scoring/point_list.h"

class PointListView : public engine::Component {
 public:
  /// The list shown; it must outlive the view.
  PointList* _pointList = nullptr;
  engine::Ref<engine::Transform> _arrowTransform;
  engine::Ref<engine::LineRenderer> _lineRenderer;

  void UpdateView();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};
