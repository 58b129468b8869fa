/*
 * Turns pointer positions and navigation moves into a value, and the value into anchors for the
 * fill and handle. In both controls every change goes through Set, which clamps, snaps, redraws
 * and then notifies listeners if the value differs. A slider's handle is a point on the track,
 * while a scrollbar's covers a share of it, so the scrollbar's value spans only the track length
 * the handle leaves free. Press, drag and move handlers extend those of Selectable, which keep the
 * pressed look and the selection working.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// The rect the pointer moves across: the parent of the handle or of the fill.
RectTransform* TrackOf(const Ref<RectTransform>& handle, const Ref<RectTransform>& fill) {
  // The handle's parent wins; the fill's is used when the handle is unset or has no parent.
  for (const auto* rect : {handle.Get(), fill.Get()}) {
    if (rect && rect->ParentRect()) return rect->ParentRect();
  }
  return nullptr;
}

/// Where the pointer is along the track, 0 to 1, or a negative number when it is off its plane.
float PointerAlong(const RectTransform& track, const PointerEventData& data, SliderDirection d,
                   float offset = 0) {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(track, data.position, data.PressEventCamera(), local)) {
    return -1;
  }
  const Rect r = track.GetRect();
  const int axis = AxisOf(d);
  // A track without length would divide by zero, so it is reported like a pointer off the plane.
  if (r.Size()[axis] <= 0) return -1;
  // Clamping holds the value at an end when the pointer runs past it, and leaves negative results
  // free to mean "no position". On a track from -100 to 100, a pointer at 50 gives 150 / 200 =
  // 0.75, or 0.25 when reversed.
  const float t = std::clamp((local[axis] - offset - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
  return Reversed(d) ? 1 - t : t;
}
/// Which way a move of the selection steps a control laid along `d`: 1 or -1 along its axis, 0 for
/// a move across it.
float MoveAlong(SliderDirection d, MoveDirection move) {
  // On a RightToLeft control, Right gives 1 * -1 = -1: the handle still moves right, but the value
  // falls.
  const float sign = Reversed(d) ? -1.0f : 1.0f;
  if (AxisOf(d) == 0 && (move == MoveDirection::Left || move == MoveDirection::Right)) {
    return (move == MoveDirection::Right ? 1.0f : -1.0f) * sign;
  }
  if (AxisOf(d) == 1 && (move == MoveDirection::Up || move == MoveDirection::Down)) {
    return (move == MoveDirection::Up ? 1.0f : -1.0f) * sign;
  }
  return 0;
}
}  // namespace

void Slider::SetRange(float min, float max) {
  minValue_ = min;
  // Keeps max from falling below min, which std::clamp in Set requires. SetRange(5, 2) gives a
  // range holding only 5.
  maxValue_ = std::max(min, max);
  // A value outside the new range is pulled in, and listeners hear of it.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::NormalizedValue() const {
  // An empty range reads as 0 instead of dividing 0 by 0.
  return maxValue_ == minValue_ ? 0 : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

// Redraws even when the value is unchanged, because the range may have moved around it. Listeners
// run last, so they read the new value, and one that sets the same value again causes no further
// event.
void Slider::Set(float value, bool notify) {
  float clamped = std::clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

// Writes only the anchors along the slider's axis; those across it stay as laid out. At a quarter
// of the range the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, they are 0.75 to 1
// and 0.75.
void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
    min[axis] = Reversed(direction) ? 1 - t : 0;
    max[axis] = Reversed(direction) ? 1 : t;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = Reversed(direction) ? 1 - t : t;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  const RectTransform* track = TrackOf(handleRect, fillRect);
  if (!track) return;
  const float t = PointerAlong(*track, eventData, direction);
  // A negative result leaves the value alone.
  if (t >= 0) SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // Runs first so that the control is selected and shown pressed before the value jumps to the
  // pointer.
  Selectable::OnPointerDown(eventData);
  if (eventData.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Opts out of the drag threshold so that small adjustments count.
  eventData.useDragThreshold = false;
}

float Slider::Step() const {
  // A tenth of the range, so 0 to 50 moves by 5; whole-number sliders move by 1.
  return wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1f;
}

void Slider::OnMove(AxisEventData& eventData) {
  const float along =
      IsActiveAndEnabled() && IsInteractable() ? MoveAlong(direction, eventData.moveDir) : 0;
  // Moves across the track, or on a disabled slider, pass to navigation. Moves along it are used
  // up even at the end of the range, so a horizontal slider is left with up or down.
  if (along == 0) {
    Selectable::OnMove(eventData);
    return;
  }
  SetValue(value_ + along * Step());
  eventData.Use();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Redraws from the stored value without telling listeners.
  Set(value_, false);
}

// Scrollbar.

void Scrollbar::SetValue(float value) {
  Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

// Resizes the handle without changing the value, though the handle may shift, since its start
// depends on both.
void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  float clamped = std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // The steps include both ends, so 5 steps leave 4 gaps: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
    const float steps = static_cast<float>(numberOfSteps - 1);
    clamped = std::round(clamped * steps) / steps;
  }
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  const int axis = AxisOf(direction);
  const float t = Reversed(direction) ? 1 - value_ : value_;
  // Scaling by the free share keeps the handle inside the track. With size 0.2, a value of 0.5
  // spans 0.4 to 0.6 and a value of 1 spans 0.8 to 1.
  const float start = t * (1 - size_);
  glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
  min[axis] = start;
  max[axis] = start + size_;
  handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* handle = handleRect.Get();
  const RectTransform* track = handle ? handle->ParentRect() : nullptr;
  if (!track) return;
  const int axis = AxisOf(direction);
  const Rect r = track->GetRect();
  const float handleLength = r.Size()[axis] * size_;
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.PressEventCamera(),
                                          local)) {
    return;
  }
  const float free = r.Size()[axis] - handleLength;
  // A handle that fills the track has nowhere to go, and the division below needs a positive
  // length.
  if (free <= 0) return;
  // The inverse of UpdateVisuals, solved for the handle's centre. On a track from 0 to 200 with
  // size 0.2, the handle is 40 long and 160 is free; a pointer at 100 gives (100 - 20) / 160 =
  // 0.5.
  float t = (local[axis] - dragOffset_ - r.Min()[axis] - handleLength * 0.5f) / free;
  t = std::clamp(t, 0.0f, 1.0f);
  SetValue(Reversed(direction) ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // Forgets the grab point of the last drag, so a press on the bare track centres the handle on
  // the pointer.
  dragOffset_ = 0;
  RectTransform* handle = handleRect.Get();
  if (handle &&
      RectangleContainsScreenPoint(*handle, eventData.position, eventData.PressEventCamera())) {
    return;  // a press on the handle keeps it where it is until dragged
  }
  if (eventData.button == InputButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* handle = handleRect.Get();
  if (!handle || !handle->ParentRect()) return;
  glm::vec2 local;
  if (ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition,
                                         eventData.PressEventCamera(), local)) {
    // Measured from where the press began, not from where the drag was noticed. A handle grabbed 5
    // units right of its centre stores 5, which UpdateDrag subtracts so that the handle does not
    // jump.
    dragOffset_ = local[AxisOf(direction)] - handle->GetRect().Center()[AxisOf(direction)];
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void Scrollbar::OnMove(AxisEventData& eventData) {
  const float along = IsInteractable() ? MoveAlong(direction, eventData.moveDir) : 0;
  if (along == 0) {
    Selectable::OnMove(eventData);
    return;
  }
  // One gap between steps, so each move lands on the next one: 5 steps move by 0.25.
  const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
  SetValue(value_ + along * step);
  eventData.Use();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine
