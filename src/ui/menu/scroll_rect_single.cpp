/*
 * Next and Prev check the range, change `curIndex` and pass a signed offset to MoveBy, which
 * restarts one tween towards `target_`. Update steps once per frame for as long as a flag stays
 * set.
 */
#include "ui/menu/scroll_rect_single.h"

#include "engine/core/transform.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/menu/local_place.h"

namespace Zentri {

void ScrollRectSingle::Next() {
  if (!CanNext()) return;
  ++curIndex;
  MoveBy(scrollOffset);
}

void ScrollRectSingle::Prev() {
  if (!CanPrev()) return;
  --curIndex;
  MoveBy(-scrollOffset);
}

void ScrollRectSingle::MoveBy(glm::vec3 offset) {
  auto* content = contentRect.Get();
  if (!content) return;
  // A step taken while the last one still moves goes on from where that one ends.
  if (!move_.IsActive()) target_ = LocalPlace(*content);
  // Two quick Next calls from y 0 with the default offset aim at 200, then 400, however far the
  // content has come.
  target_ += offset;
  move_.Kill();
  engine::Ref<engine::Transform> moved(*content);
  move_ = engine::Tween::To([moved] { return moved ? LocalPlace(*moved) : glm::vec3(0); },
                            [moved](glm::vec3 place) {
                              if (auto* t = moved.Get()) SetLocalPlace(*t, place);
                            },
                            target_, GlobalUISettings::ScrollTime())
              .SetEase(GlobalUISettings::ScrollEasing())
              .SetTarget(*content);
}

void ScrollRectSingle::Update() {
  if (NEXT) Next();
  if (PREV) Prev();
}

}  // namespace Zentri
