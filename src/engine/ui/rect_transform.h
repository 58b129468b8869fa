// The rectangle of a user-interface element, laid out inside its parent's rectangle. It sits
// beside the object's Transform and places it: the pivot lands at the anchor point plus the
// anchored position, in the parent's canvas units.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

/// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  /// x and y from the anchor point to the pivot; z is the local z of the transform.
  glm::vec3 AnchoredPosition3D() const { return anchoredPosition_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  /// The size beyond the anchors' span: with both anchors equal, the size itself.
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  /// Distances of the lower-left and upper-right corners from their anchors.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetAnchoredPosition3D(glm::vec3 position);
  void SetSizeDelta(glm::vec2 size);
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  /// Sets the size along one axis (0 x, 1 y) whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// Anchors at the parent's corners with no offsets: fills the parent.
  void Stretch();

  /// The rectangle in this object's own space: its corner relative to the pivot and its size.
  Rect GetRect() const;
  glm::vec2 Size() const { return {GetRect().width, GetRect().height}; }
  /// The corners in world space: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  std::array<glm::vec3, 4> GetLocalCorners() const;

  /// Places the transform and those of the child rects again; the setters call it.
  void Apply();
  /// Grows whenever the rect of this element changes size or place in its parent.
  std::uint64_t RectVersion() const { return rectVersion_; }
  RectTransform* ParentRect() const;

  void Awake() override { Apply(); }

 private:
  void Changed();
  glm::vec2 ParentSize() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec3 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};
  std::uint64_t rectVersion_ = 1;
};

}  // namespace engine
