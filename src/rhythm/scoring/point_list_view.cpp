/*
 * Redraws a line and an arrow whenever the watched list raises its change event; Start also draws
 * once, for points already present, and OnDestroy ends the subscription.
 */
#include "rhythm/scoring/point_list_view.h"

#include <glm/gtc/quaternion.hpp>

void PointListView::Start() {
  if (!_pointList) return;
  listener_ = _pointList->_changedEvent.Add(*this, &PointListView::UpdateView);
  UpdateView();
}

void PointListView::OnDestroy() {
  if (_pointList && listener_) _pointList->_changedEvent.Remove(listener_);
  listener_ = 0;
}

void PointListView::UpdateView() {
  if (!_pointList) return;
  if (auto* line = _lineRenderer.Get()) line->SetPositions(_pointList->ToArray());
  if (auto* arrow = _arrowTransform.Get()) {
    const glm::vec3 along = _pointList->_totalVector;
    if (glm::length(along) > 1e-6f) {
      const glm::vec3 f = glm::normalize(along);
      glm::vec3 r = glm::cross(glm::vec3(0, 1, 0), f);
      // Vertical motion is parallel to the up vector, so the cross product vanishes and cannot be
      // normalised.
      if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
      r = glm::normalize(r);
      arrow->SetLocalRotation(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
    }
  }
}
