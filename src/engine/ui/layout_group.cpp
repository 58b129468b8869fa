/*
 * Measures and places child rects in rows, columns and grids, one axis at a time (0 is x, 1 is y).
 * CalculateLayoutInput first gathers the children's needs into totals_, which the group also
 * reports as its own sizes; SetLayout then divides the actual rect among the children. Rows and
 * columns read totals_ back in SetLayout, so it must be filled for that axis first.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void LayoutGroup::OnEnable() {
  Canvas::SetDirty(gameObject);
}

void LayoutGroup::OnDisable() {
  Canvas::SetDirty(gameObject);
}

RectTransform& LayoutGroup::Rect() const {
  if (auto* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject.AddComponent<RectTransform>();
}

const std::vector<RectTransform*>& LayoutGroup::Children() const {
  // Each call refills the same vector, so calling this on the same group inside a loop over the
  // list would invalidate the loop's iterators.
  children_.clear();
  for (Transform* child : transform.Children()) {
    auto* rect = child->gameObject.GetComponent<RectTransform>();
    if (rect && !LayoutUtility::Ignored(*rect)) children_.push_back(rect);
  }
  return children_;
}

float LayoutGroup::StartOffset(int axis, float size) const {
  const float required = size + (axis == 0 ? padding.Horizontal() : padding.Vertical());
  // The surplus is negative when the content is too large, and the start then moves back. Width
  // 300, padding 10 on each side, size 180 and an alignment of 0.5 give a surplus of 100 and a
  // start of 10 + 50 = 60.
  const float surplus = Rect().Size()[axis] - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  glm::vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  // With both anchors on the left or top edge, SizeDelta equals the size and positions count from
  // that edge.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchors(anchorMin, anchorMax);
  if (size >= 0) {
    glm::vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
  } else {
    size = child.SizeDelta()[axis];
  }
  glm::vec2 at = child.AnchoredPosition();
  // The anchored position is the pivot's, and y grows upwards, so distances from the top turn
  // negative: position 10, size 40 and a centred pivot give x = 30 or y = -30.
  at[axis] =
      axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(at);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                        int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes sizes;
  if (control) {
    sizes = LayoutUtility::GetSizes(child, axis);
  } else {
    sizes.min = sizes.preferred = child.SizeDelta()[axis];
  }
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  // True when the axis runs across the stacking direction, as x does in a vertical group. There
  // the largest child decides; along the stack the sizes add up.
  const bool across = vertical_ != (axis == 1);
  LayoutSizes total{pad, pad, 0};
  const auto& children = Children();
  for (const RectTransform* child : children) {
    const LayoutSizes c = ChildSizes(*child, axis);
    if (across) {
      total.min = std::max(total.min, c.min + pad);
      total.preferred = std::max(total.preferred, c.preferred + pad);
      total.flexible = std::max(total.flexible, c.flexible);
    } else {
      total.min += c.min + spacing;
      total.preferred += c.preferred + spacing;
      total.flexible += c.flexible;
    }
  }
  // The loop adds a gap after each child, one too many: two children of 50, spacing 10 and padding
  // 20 give 140, corrected to 130.
  if (!across && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  totals_[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = Rect().Size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(childAlignment, axis);
  const bool across = vertical_ != (axis == 1);
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  const auto& children = Children();
  if (across) {
    const float inner = size - pad;
    for (RectTransform* child : children) {
      const LayoutSizes c = ChildSizes(*child, axis);
      // A flexible child may fill the space inside the padding, while others stop at their
      // preferred size. The inner std::max keeps the upper bound from falling below c.min, as
      // std::clamp requires.
      const float space =
          std::clamp(inner, c.min, c.flexible > 0 ? std::max(size, c.min) : c.preferred);
      const float start = StartOffset(axis, space);
      if (control) {
        SetChildAlongAxis(*child, axis, start, space);
      } else {
        SetChildAlongAxis(*child, axis, start + (space - child->SizeDelta()[axis]) * alignment);
      }
    }
    return;
  }
  const LayoutSizes& total = totals_[axis];
  float position = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      // With no flexible child to take the surplus, the children move as one block; pad comes off
      // because StartOffset adds it again.
      position = StartOffset(axis, total.preferred - pad);
    } else {
      perFlexible = surplus / total.flexible;
    }
  }
  float towardsPreferred = 0;
  // Between minimum and preferred, each child grows by the same fraction: min 100, preferred 200
  // and size 150 give 0.5. The check avoids dividing by zero.
  if (total.min != total.preferred) {
    towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    const LayoutSizes c = ChildSizes(*child, axis);
    const float childSize =
        glm::mix(c.min, c.preferred, towardsPreferred) + c.flexible * perFlexible;
    if (control) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      // The child keeps its own size and is aligned in its slot: 60 in a slot of 100 at alignment
      // 0.5 shifts by 20.
      SetChildAlongAxis(*child, axis,
                        position + (childSize - child->SizeDelta()[axis]) * alignment);
    }
    position += childSize + spacing;
  }
}

glm::ivec2 GridLayoutGroup::CellCount() const {
  const int count = static_cast<int>(Children().size());
  int columns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    const int rows = std::max(1, constraintCount);
    columns = std::max(1, (count + rows - 1) / rows);
  } else {
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: 320 inside the
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding
    // from losing a column that fits exactly.
    const float width = Rect().Size().x - padding.Horizontal() + spacing.x + 0.001f;
    columns = std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x))));
  }
  columns = std::min(columns, std::max(count, 1));
  const int rows = std::max(1, (count + columns - 1) / columns);
  return {columns, rows};
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int count = static_cast<int>(Children().size());
  auto span = [&](int cells) {
    return cells * cellSize[axis] + std::max(0, cells - 1) * spacing[axis] +
           (axis == 0 ? padding.Horizontal() : padding.Vertical());
  };
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns =
          std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    } else {
      preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    }
    totals_[0] = {span(minColumns), span(preferredColumns), 0};
  } else {
    // CellCount reads the current width, so the x axis must be laid out before the height is
    // measured.
    const float height = span(CellCount().y);
    totals_[1] = {height, height, 0};
  }
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto& children = Children();
  const glm::ivec2 cells = CellCount();
  const glm::vec2 used(cells.x * cellSize.x + (cells.x - 1) * spacing.x,
                       cells.y * cellSize.y + (cells.y - 1) * spacing.y);
  const float start = StartOffset(axis, used[axis]);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // Index 5 in three columns lands in column 2 of row 1, counting from zero.
    const int cell = axis == 0 ? index % cells.x : index / cells.x;
    SetChildAlongAxis(*children[i], axis, start + cell * (cellSize[axis] + spacing[axis]),
                      cellSize[axis]);
  }
}

}  // namespace engine
