// A view onto content larger than itself: dragged or scrolled with the wheel or thumbstick, with
// inertia after a drag and an elastic pull back when pulled past the content's edge.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  /// The visible area; this object's rect when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds to spring back after being pulled past an edge.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of speed kept after a second.
  float decelerationRate = 0.135f;
  /// Canvas units per notch of the wheel (or per unit of a stick, per tick).
  float scrollSensitivity = 20;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  Event<glm::vec2> onValueChanged;

  /// Canvas units per second.
  glm::vec2 velocity{0};
  /// 0 at the left or bottom of the content, 1 at the right or top.
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity = glm::vec2(0); }
  bool Dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* ViewRect() const;
  void UpdateBounds();
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars();
  void ScrollbarMoved(float value, int axis);

  Rect viewBounds_, contentBounds_, previousViewBounds_, previousContentBounds_;
  glm::vec2 previousPosition_{0};
  glm::vec2 pointerStartLocalCursor_{0};
  glm::vec2 contentStartPosition_{0};
  bool dragging_ = false;
  bool scrolling_ = false;
  bool updatingScrollbars_ = false;
  ListenerId horizontalListener_ = 0, verticalListener_ = 0;
};

}  // namespace engine
