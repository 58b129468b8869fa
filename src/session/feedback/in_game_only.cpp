/*
 * Compares the global phase with the subclass's `ShownIn` on each update and acts only when the
 * answer changes. It toggles the children and never its own object, so its own updates are not cut
 * off by the hiding.
 */
#include "session/feedback/in_game_only.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"

namespace Zentri {

void PhaseOnly::Update() {
  const bool show = ShownIn(*GlobalStateTracking::globalState);
  if (show == showing_) return;
  showing_ = show;
  if (show) {
    for (auto& child : hidden_) {
      if (auto* object = child.Get()) object->SetActive(true);
    }
    hidden_.clear();
    return;
  }
  for (auto* child : transform.Children()) {
    // Children already inactive are not recorded, so they stay hidden when the phase returns.
    if (!child->gameObject.ActiveSelf()) continue;
    hidden_.emplace_back(child->gameObject);
    child->gameObject.SetActive(false);
  }
}

}  // namespace Zentri
