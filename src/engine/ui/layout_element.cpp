/*
 * Resizes the object's own rect to the minimum or preferred size its layout reports; an
 * unconstrained axis or a missing rect changes nothing.
 */
#include "engine/ui/layout_element.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = GetComponent<RectTransform>();
  if (fit == FitMode::Unconstrained || !rect) return;
  const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
