// Groups that place their children in a row, a column or a grid, inside their padding and with
// spacing between. A group also reports the size its children need, so groups nest.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace engine {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float MinSize(int axis) const override { return totals_[axis].min; }
  float PreferredSize(int axis) const override { return totals_[axis].preferred; }
  float FlexibleSize(int axis) const override { return totals_[axis].flexible; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The children that take part, in order; listed afresh on each call, into a list that the
  /// group keeps so that a layout pass does not allocate.
  const std::vector<RectTransform*>& Children() const;
  RectTransform& Rect() const;
  /// Where content of `size` (without padding) starts along the axis, from the left or top.
  float StartOffset(int axis, float size) const;
  /// Places a child from the left (x) or top (y) edge; a negative size keeps its own size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

  LayoutSizes totals_[2];

 private:
  mutable std::vector<RectTransform*> children_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  /// Whether the group sets its children's size (else it only places them).
  bool childControlWidth = true;
  bool childControlHeight = true;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
  /// The columns and rows the children fill at the group's current width.
  glm::ivec2 CellCount() const;
};

}  // namespace engine
