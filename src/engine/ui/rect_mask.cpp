/*
 * Intersects the rects of the active masks above an object, walking up its parents as far as the
 * canvas, and marks the canvas dirty when a mask is switched on or off.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

void RectMask::OnEnable() {
  Canvas::SetDirty(gameObject);
}

void RectMask::OnDisable() {
  Canvas::SetDirty(gameObject);
}

std::optional<Rect> RectMask::ClipFor(const GameObject& object, const Canvas& canvas) {
  std::optional<Rect> clip;
  const glm::mat4 toCanvas = canvas.transform.WorldToLocal();
  for (const Transform* t = object.transform.Parent(); t; t = t->Parent()) {
    if (&t->gameObject == &canvas.gameObject) break;
    auto* mask = t->gameObject.GetComponent<RectMask>();
    auto* rect = t->gameObject.GetComponent<RectTransform>();
    if (!mask || !rect || !mask->IsActiveAndEnabled()) continue;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& corner : rect->GetWorldCorners()) {
      const glm::vec2 p = glm::vec2(toCanvas * glm::vec4(corner, 1));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    if (clip) {
      lo = glm::max(lo, clip->Min());
      // Raising hi to lo turns masks that do not overlap into an empty rect instead of one with
      // negative size, so the result still clips.
      hi = glm::max(glm::min(hi, clip->Max()), lo);
    }
    clip = Rect::FromMinMax(lo, hi);
  }
  return clip;
}

}  // namespace engine
