/*
 * Slides the content so that one collected element rests in place. Enabling starts Layout, which
 * waits a frame, collects the elements and rests on the first; the arrow handlers change
 * `_currentSnapIndex`, and MoveToRest eases the content there. The drag variant writes the
 * position directly and marks the release in `_state`, which Update turns into the nearest index
 * and a snap. Rest positions are all measured from `_contentRectDefaultPos`.
 */
#include "ui/menu/scroll_rect_snap.h"

#include "engine/core/game_object.h"
#include "ui/menu/global_ui_settings.h"

namespace Zentri {

void SnapCenter::Awake() {
  _rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

glm::vec2 SnapRestPosition(glm::vec2 contentDefault, glm::vec2 first, glm::vec2 element,
                           const engine::RectOffset& padding) {
  // The content moves against the element: with default x 0, no padding, the first element at x
  // 100 and the wanted one at 500, it rests at -400.
  return contentDefault + first - element +
         glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

std::optional<int> NearestSnap(const std::vector<glm::vec2>& restPositions, glm::vec2 content) {
  std::optional<int> nearest;
  float best = 0;
  for (int i = 0; i < static_cast<int>(restPositions.size()); ++i) {
    const glm::vec2 d = restPositions[i] - content;
    const float distance = d.x * d.x + d.y * d.y;
    if (!nearest || distance < best) {
      nearest = i;
      best = distance;
    }
  }
  return nearest;
}

SnapArrows ArrowsAt(int index, int count) {
  return {index > 0, index < count - 2};
}

void ScrollRectSnap::Awake() {
  TakeDefaultPosition();
}

void ScrollRectSnap::TakeDefaultPosition() {
  // Layout calls this again on each run; taking the position anew from scrolled content would
  // shift every rest position.
  if (defaultTaken_) return;
  if (auto* content = _contentRect.Get()) {
    _contentRectDefaultPos = content->AnchoredPosition();
    defaultTaken_ = true;
  }
}

void ScrollRectSnap::OnEnable() {
  _snapCenters.clear();
  // A drag left over from before ends here: OnDrag ignores its events until a new drag begins.
  _state = State::Idle;
  // The arrows step this list and nothing else.
  if (auto* prev = _scrollArrowPrev.Get()) {
    // Clearing first also keeps a repeated enabling from adding a second listener, which would
    // step twice per press.
    prev->onClick.Clear();
    prevListener_ = prev->onClick.Add(*this, &ScrollRectSnap::PrevSnap);
  }
  if (auto* next = _scrollArrowNext.Get()) {
    next->onClick.Clear();
    nextListener_ = next->onClick.Add(*this, &ScrollRectSnap::NextSnap);
  }
  if (autoDetectPadding && _contentRect) {
    if (auto* group =
            _contentRect->gameObject.GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
      padding = group->padding;
  }
  StartRoutine(Layout());
}

void ScrollRectSnap::UpdateLayout() {
  StartRoutine(Layout());
}

engine::Routine ScrollRectSnap::Layout() {
  co_await engine::NextFrame();  // the layout groups have placed the elements by then
  TakeDefaultPosition();
  Collect();
  // An empty list keeps its content where it is; Update then collects again each frame until
  // elements turn up.
  if (_snapCenters.empty()) co_return;
  _currentSnapIndex = 0;
  MoveToRest();
}

void ScrollRectSnap::Collect() {
  _snapCenters.clear();
  auto* content = _contentRect.Get();
  if (!content) return;
  for (auto* child : content->transform.Children()) {
    auto* center = child->gameObject.GetComponent<SnapCenter>();
    if (center && child->gameObject.ActiveInHierarchy() && center->IsEnabled()) {
      _snapCenters.emplace_back(*center);
    }
  }
}

glm::vec2 ScrollRectSnap::RestPosition(int index, bool withPadding) const {
  const auto local = [this](int i) {
    return glm::vec2(_snapCenters[i]->transform.LocalPosition());
  };
  return SnapRestPosition(_contentRectDefaultPos, local(0), local(index),
                          withPadding ? padding : engine::RectOffset{});
}

void ScrollRectSnap::MoveToRest() {
  auto* content = _contentRect.Get();
  if (!content || _snapCenters.empty()) return;
  engine::Ref<engine::RectTransform> target(*content);
  // The old tween has to go first, or two of them would write the same position.
  move_.Kill();
  move_ = engine::Tween::To([target] { return target ? target->AnchoredPosition() : glm::vec2(0); },
                            [target](glm::vec2 p) {
                              if (auto* t = target.Get()) t->SetAnchoredPosition(p);
                            },
                            RestPosition(_currentSnapIndex, true), GlobalUISettings::ScrollTime())
              .SetEase(GlobalUISettings::ScrollEasing())
              .SetTarget(*content);
  ShowArrows();
}

void ScrollRectSnap::ShowArrows() {
  const auto shown = ArrowsAt(_currentSnapIndex, ElementCount());
  if (auto* prev = _scrollArrowPrev.Get()) prev->gameObject.SetActive(shown.previous);
  if (auto* next = _scrollArrowNext.Get()) next->gameObject.SetActive(shown.next);
}

void ScrollRectSnap::Update() {
  // The first element is the reference for every rest position, so when it is gone the list is
  // collected anew before anything else. A release is not lost by this: `_state` stays Released
  // for a later frame.
  if (_snapCenters.empty() || !_snapCenters.front()) {
    Collect();
    return;
  }
  if (_state != State::Released) return;
  auto* content = _contentRect.Get();
  if (!content) return;
  std::vector<glm::vec2> rests;
  for (int i = 0; i < ElementCount(); ++i) {
    // An element that has gone gets a place far off instead of being skipped, so that indices in
    // `rests` still match `_snapCenters`.
    rests.push_back(_snapCenters[i] ? RestPosition(i, false) : glm::vec2(1e9f));
  }
  _currentSnapIndex = NearestSnap(rests, content->AnchoredPosition()).value_or(0);
  MoveToRest();
  _state = State::Idle;
}

void ScrollRectSnap::NextSnap() {
  if (_snapCenters.empty()) return;
  // The last step may be shorter: three per scroll from index 3 of five elements stops at 4.
  _currentSnapIndex = std::min(_currentSnapIndex + elementsPerScroll, ElementCount() - 1);
  MoveToRest();
}

void ScrollRectSnap::PrevSnap() {
  if (_snapCenters.empty()) return;
  _currentSnapIndex = std::max(_currentSnapIndex - elementsPerScroll, 0);
  MoveToRest();
}

void ScrollRectDragSnap::OnBeginDrag(engine::PointerEventData&) {
  _state = State::Dragging;
  move_.Kill();  // the content follows the pointer now, not the last step
  if (auto* content = _contentRect.Get()) _dragStartAnchor = content->AnchoredPosition();
}

void ScrollRectDragSnap::OnDrag(engine::PointerEventData& eventData) {
  auto* content = _contentRect.Get();
  if (!content || _state != State::Dragging) return;
  // Measured from the press and added to the anchor taken at the start, so successive events do
  // not add up: a pointer 40 units from its press moves the content 100 at factor 2.5.
  glm::vec2 moved = (eventData.position - eventData.pressPosition) * _scrollFactor;
  if (!_canDragX) moved.x = 0;
  if (!_canDragY) moved.y = 0;
  content->SetAnchoredPosition(_dragStartAnchor + moved);
}

void ScrollRectDragSnap::OnEndDrag(engine::PointerEventData&) {
  // Only marks the release; Update picks the nearest element and starts the easing.
  _state = State::Released;
}

}  // namespace Zentri
