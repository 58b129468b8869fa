/*
 * Pointer enter and exit only set a flag; Update moves the anchored z one step per frame towards
 * the depth that flag selects.
 */
#include "vr/pointer/z_change_on_hover.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace Vorta {

float HoverStep(float z, bool zoomed, float restZ, float onHoverZ, float dt) {
  // The step carries the lift's sign: from 0 to -25 at dt 0.02 it is -3, added when hovered and
  // subtracted when not. The clamp orders its bounds because either depth may be the lower.
  const float step = dt * (onHoverZ - restZ) * 6;
  z += zoomed ? step : -step;
  return std::clamp(z, std::min(onHoverZ, restZ), std::max(onHoverZ, restZ));
}

void ZChangeOnHover::Update() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  glm::vec3 position = rect->AnchoredPosition3D();
  position.z =
      HoverStep(position.z, Zoomed, restZ, onHoverZ, static_cast<float>(engine::Time().deltaTime));
  rect->SetAnchoredPosition3D(position);
}

}  // namespace Vorta
