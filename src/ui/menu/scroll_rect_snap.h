// Lists that scroll in whole steps: the content slides under a mask and comes to rest with one
// element in place, stepped by arrow buttons or, in the drag variant, thrown with the laser and
// snapped to the nearest element when released. Movements are eased over the scene's scroll time.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Zentri {

/// Marks an element of a snapping list: only active elements that carry one are stopped at.
class SnapCenter : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rect;

  void Awake() override;
};

/// Where the content rests to show element `element`, first element `first`: it moves by the
/// elements' distance from the first, plus the padding's sums.
glm::vec2 SnapRestPosition(glm::vec2 contentDefault, glm::vec2 first, glm::vec2 element,
                           const engine::RectOffset& padding);
/// The rest position nearest to `content`; the lower index wins a tie. None for no positions.
std::optional<int> NearestSnap(const std::vector<glm::vec2>& restPositions, glm::vec2 content);
/// Whether the step arrows show at rest on `index` of `count`. The next arrow hides already on
/// the second to last element, as the lists have always done; stepping on still reaches the last.
struct SnapArrows {
  bool previous;
  bool next;
};
SnapArrows ArrowsAt(int index, int count);

class ScrollRectSnap : public engine::Component {
 public:
  enum class State { Idle = 0, Released = 1, Dragging = 2 };

  engine::Ref<engine::RectTransform> _contentRect;
  engine::Ref<engine::Button> _scrollArrowPrev;
  engine::Ref<engine::Button> _scrollArrowNext;
  int elementsPerScroll = 1;
  /// Take the padding from the content's row or column.
  bool autoDetectPadding = false;
  engine::RectOffset padding;

  /// Re-collects the elements next frame and rests on the first; for lists that changed.
  void UpdateLayout();
  void NextSnap();
  void PrevSnap();

  State state() const { return _state; }
  int CurrentIndex() const { return _currentSnapIndex; }
  int ElementCount() const { return static_cast<int>(_snapCenters.size()); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  State _state = State::Idle;
  std::vector<engine::Ref<SnapCenter>> _snapCenters;
  int _currentSnapIndex = 0;
  glm::vec2 _contentRectDefaultPos{0};
  engine::Tween move_;

  /// The content's position at rest on the first element, taken once there is content.
  void TakeDefaultPosition();

 private:
  engine::Routine Layout();
  void Collect();
  glm::vec2 RestPosition(int index, bool withPadding) const;
  void MoveToRest();
  void ShowArrows();

  bool defaultTaken_ = false;
  engine::ListenerId prevListener_ = 0;
  engine::ListenerId nextListener_ = 0;
};

/// A snapping list the laser can drag: the content follows the pointer, scaled by
/// `_scrollFactor`, and snaps to the nearest element once let go.
class ScrollRectDragSnap : public ScrollRectSnap,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  bool _canDragX = true;
  bool _canDragY = false;
  float _scrollFactor = 2.5f;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  glm::vec2 _dragStartAnchor{0};
};

}  // namespace Zentri
