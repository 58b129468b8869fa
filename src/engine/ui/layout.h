// How elements tell layout their sizes, and the pass that lays a canvas out. Each axis is done in
// turn, widths first (the height of wrapped text depends on its width): sizes are gathered from
// the leaves up, then parents place their children from the root down.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Nine ways to align something in a rect: rows from the top, columns from the left.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
/// The share of free space that goes before the thing, along x (axis 0) or down from the top
/// (axis 1): 0, 0.5 or 1.
float AlignmentOnAxis(TextAnchor anchor, int axis);

/// A component that has a size to say to layout. A negative answer says nothing; among those
/// that answer, the highest priority wins, and the largest value within one priority.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Gathers what the sizes along `axis` depend on; children are done before parents.
  virtual void CalculateLayoutInput(int /*axis*/) {}
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  virtual int LayoutPriority() const { return 0; }
};

/// A component that places rects along `axis` once sizes are known: groups place children,
/// fitters their own rect.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  /// Fitters size themselves before groups place the children.
  virtual bool IsSelfController() const { return false; }
};

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

namespace LayoutUtility {
LayoutSizes GetSizes(const RectTransform& rect, int axis);
/// Whether layout groups skip this child (inactive, or a layout element that ignores layout).
bool Ignored(const RectTransform& rect);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
/// Lays out everything below `root` along both axes.
void Rebuild(RectTransform& root);
}  // namespace LayoutRebuilder

}  // namespace engine
