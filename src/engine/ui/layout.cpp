/*
 * Computes element sizes and runs the layout pass over a tree of rects. Rebuild handles one axis
 * at a time: Calculate lets elements gather their inputs, then Place runs the controllers, which
 * can ask GetSizes for the merged answers. Both walks skip inactive objects and do not descend
 * past a child without a RectTransform.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine {

float AlignmentOnAxis(TextAnchor anchor, int axis) {
  // Relies on the order of the enum, three to a row: LowerCenter is 7, so x gives 7 % 3 = 1, or
  // 0.5, and y gives 7 / 3 = 2, or 1.
  const int index = static_cast<int>(anchor);
  return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

namespace LayoutUtility {

LayoutSizes GetSizes(const RectTransform& rect, int axis) {
  LayoutSizes sizes;
  // Priority is tracked for each of the three values, so the minimum may come from one component
  // and the preferred size from another.
  int best[3] = {-1 << 30, -1 << 30, -1 << 30};
  float* values[3] = {&sizes.min, &sizes.preferred, &sizes.flexible};
  for (const auto& component : rect.gameObject.Components()) {
    auto* element = dynamic_cast<ILayoutElement*>(component.get());
    if (!element || !component->IsActiveAndEnabled()) continue;
    const float answers[3] = {element->MinSize(axis), element->PreferredSize(axis),
                              element->FlexibleSize(axis)};
    const int priority = element->LayoutPriority();
    for (int i = 0; i < 3; ++i) {
      if (answers[i] < 0) continue;
      if (priority > best[i]) {
        best[i] = priority;
        *values[i] = answers[i];
      } else if (priority == best[i]) {
        *values[i] = std::max(*values[i], answers[i]);
      }
    }
  }
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool Ignored(const RectTransform& rect) {
  if (!rect.gameObject.ActiveInHierarchy()) return true;
  auto* element = rect.GetComponent<LayoutElement>();
  return element && element->IsActiveAndEnabled() && element->ignoreLayout;
}

}  // namespace LayoutUtility

namespace {

void Calculate(RectTransform& rect, int axis) {
  if (!rect.gameObject.ActiveInHierarchy()) return;
  for (Transform* child : rect.transform.Children()) {
    if (auto* childRect = child->gameObject.GetComponent<RectTransform>()) {
      Calculate(*childRect, axis);
    }
  }
  for (const auto& component : rect.gameObject.Components()) {
    auto* element = dynamic_cast<ILayoutElement*>(component.get());
    if (element && component->IsActiveAndEnabled()) element->CalculateLayoutInput(axis);
  }
}

void Place(RectTransform& rect, int axis) {
  if (!rect.gameObject.ActiveInHierarchy()) return;
  // Two passes, so self controllers run first whatever the component order.
  for (bool self : {true, false}) {
    for (const auto& component : rect.gameObject.Components()) {
      auto* controller = dynamic_cast<ILayoutController*>(component.get());
      if (controller && component->IsActiveAndEnabled() && controller->IsSelfController() == self) {
        controller->SetLayout(axis);
      }
    }
  }
  for (Transform* child : rect.transform.Children()) {
    if (auto* childRect = child->gameObject.GetComponent<RectTransform>()) Place(*childRect, axis);
  }
}

}  // namespace

namespace LayoutRebuilder {

void Rebuild(RectTransform& root) {
  // Widths must be placed before heights are calculated, so the two steps cannot be split into
  // separate loops.
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(root, axis);
    Place(root, axis);
  }
}

}  // namespace LayoutRebuilder

}  // namespace engine
