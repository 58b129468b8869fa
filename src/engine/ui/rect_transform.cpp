/*
 * Derives an element's rect from its parent's size, its anchors, pivot and size delta, and writes
 * the resulting position into the Transform. A change made through a setter goes to Changed, which
 * places the element and its child rects at once and then marks the canvas dirty. The full size is
 * not stored but computed on each query by walking up the parent rects.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = transform.Parent();
  return parent ? parent->gameObject.GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->Size() : glm::vec2(0);
}

Rect RectTransform::GetRect() const {
  // A parent 400 wide, anchors at 0.25 and 0.75 and a delta of 20 give 400 * 0.5 + 20 = 220.
  // Without a parent rect the delta alone is the size.
  const glm::vec2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::OffsetMin() const {
  return glm::vec2(anchoredPosition_) - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::OffsetMax() const {
  return glm::vec2(anchoredPosition_) + sizeDelta_ * (glm::vec2(1) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  anchorMin_ = anchor;
  Changed();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  anchorMax_ = anchor;
  Changed();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Changed();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  if (position == glm::vec2(anchoredPosition_)) return;
  anchoredPosition_ = glm::vec3(position, anchoredPosition_.z);
  Changed();
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 position) {
  if (position == anchoredPosition_) return;
  anchoredPosition_ = position;
  Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  Changed();
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  // Moving the pivot by part of the shift keeps the upper-right corner still: a shift of 10 at
  // pivot 0.5 takes 10 off the size and moves the position by 5.
  const glm::vec2 shift = offset - OffsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += glm::vec3(shift * (glm::vec2(1) - pivot_), 0);
  Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 shift = offset - OffsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += glm::vec3(shift * pivot_, 0);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 delta = sizeDelta_;
  delta[axis] = size - ParentSize()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(delta);
}

void RectTransform::Stretch() {
  anchorMin_ = glm::vec2(0);
  anchorMax_ = glm::vec2(1);
  anchoredPosition_ = glm::vec3(0, 0, anchoredPosition_.z);
  sizeDelta_ = glm::vec2(0);
  Changed();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0),
          glm::vec3(r.x + r.width, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& corner : corners) corner = transform.TransformPoint(corner);
  return corners;
}

void RectTransform::Apply() {
  if (const RectTransform* parent = ParentRect()) {
    const Rect p = parent->GetRect();
    // Between split anchors, the pivot picks the reference point. The parent's rect is measured
    // from the parent's pivot, which is also the origin of this local position.
    const glm::vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
    const glm::vec2 at = p.Min() + p.Size() * anchor + glm::vec2(anchoredPosition_);
    transform.SetLocalPosition({at, anchoredPosition_.z});
  }
  ++rectVersion_;
  // Child positions and stretched sizes depend on this rect, so they follow; the descent stops at
  // a child without a RectTransform.
  for (Transform* child : transform.Children()) {
    if (auto* rect = child->gameObject.GetComponent<RectTransform>()) rect->Apply();
  }
}

void RectTransform::Changed() {
  Apply();
  Canvas::SetDirty(gameObject);
}

}  // namespace engine
