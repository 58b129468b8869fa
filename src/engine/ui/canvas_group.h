// Settings for a whole branch of a canvas at once: its alpha, whether its controls can be used,
// and whether it stops the pointer. Panels fade and lock through it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

/// Final, so that its exact type names it: the lookups above run for every control each frame.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable = true;
  bool blocksRaycasts = true;
  /// When set, groups above this one do not reach below it.
  bool ignoreParentGroups = false;

  /// The product of the alphas from `object` up to the first group that ignores its parents.
  static float AlphaFor(const GameObject& object);
  static bool InteractableFor(const GameObject& object);
  static bool BlocksRaycastsFor(const GameObject& object);

 private:
  float alpha_ = 1;
};

}  // namespace engine
