/*
 * Moves a content rect inside a view by drag, wheel, scrollbar or normalized position, and lets it
 * glide or spring back. UpdateBounds measures both rects in the view's space, and CalculateOffset
 * uses that result to tell how far the content must return to cover the view. Pointer events move
 * the content at once, while LateUpdate runs inertia and springs, then refreshes the scrollbars
 * and notifies listeners if anything changed. Scrollbar changes come back through ScrollbarMoved,
 * which updatingScrollbars_ mutes while the bars are being set.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

/// How far content moves when pulled `overStretching` past its edge: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
  // The result keeps the sign of the pull and approaches viewSize without reaching it: 100 past
  // the edge of a view of 200 gives about 43.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) by a polynomial in the denominator, so the factor stays between 0 and 1
  // for any positive step.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // A step past the target is cut off there, which also makes the speed zero. The division needs a
  // dt above zero, which LateUpdate checks.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = (result - target) / dt;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* moving = content.Get();
  if (!view || !moving) return;
  viewBounds_ = view->GetRect();
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& corner : moving->GetWorldCorners()) {
    const glm::vec2 p(view->transform.InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as filling it, placed by its pivot.
  const glm::vec2 pivot = moving->Pivot();
  // Content 60 high in a view of 100 leaves 40: with the pivot at the top (1) all of it is added
  // below, so the content's top stays where it is.
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewBounds_.Size()[axis] - (hi[axis] - lo[axis]);
    if (excess > 0) {
      lo[axis] -= excess * pivot[axis];
      hi[axis] += excess * (1 - pivot[axis]);
    }
  }
  contentBounds_ = Rect::FromMinMax(lo, hi);
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  const glm::vec2 min = contentBounds_.Min() + delta, max = contentBounds_.Max() + delta;
  const bool allowed[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!allowed[axis]) continue;
    // With the view at 0 to 100 and the content at 0 to 300, a delta of 20 opens a gap at the low
    // end and returns -20. UpdateBounds makes the content at least as large as the view, so only
    // one end can have a gap.
    if (min[axis] > viewBounds_.Min()[axis]) {
      offset[axis] = viewBounds_.Min()[axis] - min[axis];
    } else if (max[axis] < viewBounds_.Max()[axis]) {
      offset[axis] = viewBounds_.Max()[axis] - max[axis];
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* moving = content.Get();
  if (!moving) return;
  const glm::vec2 now = moving->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    moving->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

glm::vec2 ScrollRect::NormalizedPosition() {
  UpdateBounds();
  glm::vec2 out(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    if (hidden <= 0) {
      out[axis] = viewBounds_.Min()[axis] > contentBounds_.Min()[axis] ? 1.0f : 0.0f;
    } else {
      // 0 shows the left or bottom end, 1 the right or top. With 200 hidden and the content
      // starting 50 before the view's minimum, the result is 0.25.
      out[axis] = (viewBounds_.Min()[axis] - contentBounds_.Min()[axis]) / hidden;
    }
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* moving = content.Get();
  if (!moving) return;
  UpdateBounds();
  const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  // Solves NormalizedPosition's formula for the content's minimum. The velocity is cleared after
  // the move so that inertia does not carry the content on from the requested place.
  const float wantedMin = viewBounds_.Min()[axis] - value * hidden;
  const float shift = wantedMin - contentBounds_.Min()[axis];
  if (std::abs(shift) > 0.001f) {
    glm::vec2 position = moving->AnchoredPosition();
    position[axis] += shift;
    moving->SetAnchoredPosition(position);
    velocity[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left) velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !view || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = glm::vec2(0);
  ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.PressEventCamera(),
                                     pointerStartLocalCursor_);
  // OnDrag measures from this fixed start, not from the last event, so edge corrections do not add
  // up during the drag.
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!dragging_ || eventData.button != InputButton::Left || !IsActiveAndEnabled() || !view) {
    return;
  }
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.PressEventCamera(),
                                          local)) {
    return;
  }
  UpdateBounds();
  glm::vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // The offset first puts the content back on the edge; the elastic case then lets it out by the
  // damped amount, so an offset of -100 in a view of 200 ends about 43 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  // Scrolling up shows what lies above, so the content moves down.
  glm::vec2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
  // With one axis enabled, the stronger wheel component drives it, so a sideways wheel also
  // scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // Only clamped content is corrected here; elastic content may overshoot until LateUpdate springs
  // it back.
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->AnchoredPosition());
  }
  SetContentAnchoredPosition(position);
  scrolling_ = true;
  eventData.Use();
}

void ScrollRect::LateUpdate() {
  RectTransform* moving = content.Get();
  if (!moving) return;
  UpdateBounds();
  const float dt = static_cast<float>(World::Current().time.unscaledDeltaTime);
  glm::vec2 offset = CalculateOffset(glm::vec2(0));
  if (dt > 0 && !dragging_ && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
    glm::vec2 position = moving->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring takes precedence over inertia while there is a gap at the edge, and its
      // smoothing time is tripled after wheel input.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity[axis];
        const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.25, a
        // speed of 400 is 200 after half a second. Speeds below 1 become zero, which ends the
        // glide.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      position += CalculateOffset(position - moving->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (dt > 0 && dragging_ && inertia) {
    // previousPosition_ still holds the last frame's position here, so this must run before it is
    // updated below. The blend smooths the speed: a dt of 0.02 takes in 20 percent of the new
    // value.
    const glm::vec2 newVelocity = (moving->AnchoredPosition() - previousPosition_) / dt;
    velocity = glm::mix(velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!(viewBounds_ == previousViewBounds_) || !(contentBounds_ == previousContentBounds_) ||
      moving->AnchoredPosition() != previousPosition_) {
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    previousPosition_ = moving->AnchoredPosition();
  }
  scrolling_ = false;
}

void ScrollRect::UpdateScrollbars() {
  updatingScrollbars_ = true;
  const glm::vec2 position = NormalizedPosition();
  Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    const float contentSize = contentBounds_.Size()[axis];
    // The size is the visible share: a view of 100 over content of 400 gives 0.25.
    bars[axis]->SetSize(
        contentSize > 0 ? std::clamp(viewBounds_.Size()[axis] / contentSize, 0.0f, 1.0f) : 1);
    bars[axis]->SetValueWithoutNotify(position[axis]);
  }
  updatingScrollbars_ = false;
}

void ScrollRect::ScrollbarMoved(float value, int axis) {
  if (!updatingScrollbars_) SetNormalizedPosition(value, axis);
}

void ScrollRect::OnEnable() {
  if (Scrollbar* bar = horizontalScrollbar.Get()) {
    horizontalListener_ = bar->onValueChanged.Add(*this, [this](float v) { ScrollbarMoved(v, 0); });
  }
  if (Scrollbar* bar = verticalScrollbar.Get()) {
    verticalListener_ = bar->onValueChanged.Add(*this, [this](float v) { ScrollbarMoved(v, 1); });
  }
}

void ScrollRect::OnDisable() {
  if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.Remove(horizontalListener_);
  if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.Remove(verticalListener_);
  // Ending the drag and the glide here keeps either from resuming when the component is enabled
  // again.
  dragging_ = false;
  velocity = glm::vec2(0);
}

}  // namespace engine
