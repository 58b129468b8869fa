/*
 * Both functions choose by the same test, whether the object has a RectTransform, so a place read
 * with one can be changed and written back with the other.
 */
#include "ui/menu/local_place.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Zentri {

glm::vec3 LocalPlace(const engine::Transform& transform) {
  if (const auto* rect = transform.gameObject.GetComponent<engine::RectTransform>()) {
    return rect->AnchoredPosition3D();
  }
  return transform.LocalPosition();
}

void SetLocalPlace(engine::Transform& transform, glm::vec3 place) {
  if (auto* rect = transform.gameObject.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition3D(place);
  } else {
    transform.SetLocalPosition(place);
  }
}

}  // namespace Zentri
