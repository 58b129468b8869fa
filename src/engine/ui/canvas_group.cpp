#include "engine/ui/canvas_group.h"

#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
template <class Fn>
void ForGroupsAbove(const GameObject& object, Fn fn) {
  if (!object.ActiveInHierarchy()) {
    for (const Transform* t = &object.transform; t; t = t->Parent()) {
      for (auto* group : t->gameObject.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        if (!fn(*group) || group->ignoreParentGroups) return;
      }
    }
    return;
  }
  // Every selectable and graphic asks this each frame, so no list is made, and a component is
  // known for a group by its exact type's name, which is one string for the whole program (no
  // class derives from a group). Above an active object all are active, where a group that is
  // enabled and not being destroyed is exactly one that is active and enabled.
  const std::string* groupType = &TypeName<CanvasGroup>();
  for (const Transform* t = &object.transform; t; t = t->Parent()) {
    for (const auto& component : t->gameObject.Components()) {
      if (&component->TypeName() != groupType) continue;
      auto* group = static_cast<CanvasGroup*>(component.get());
      if (!group->IsActiveAndEnabled()) continue;
      if (!fn(*group) || group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = glm::clamp(alpha, 0.0f, 1.0f);
  Canvas::SetDirty(gameObject);
}

float CanvasGroup::AlphaFor(const GameObject& object) {
  float alpha = 1;
  ForGroupsAbove(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
  bool result = true;
  ForGroupsAbove(object, [&](const CanvasGroup& g) { return result = g.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
  bool result = true;
  ForGroupsAbove(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
  return result;
}

}  // namespace engine
