/*
 * Start adds the collider at once, sized from the rectangle as it is then, and leaves the rest to
 * two routines that run independently over later frames. One waits for a main camera and hands it
 * to the canvas. The other walks the object tree from the canvas down and adds the hover component
 * to the controls it finds.
 */
#include "vr/pointer/ui_canvas_control.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "vr/pointer/z_change_on_hover.h"

namespace Vorta {
namespace {

// Thin, so the beam stops on the canvas's face; in canvas units.
constexpr float kColliderDepth = 0.1f;

bool IsControl(const engine::GameObject& object) {
  return object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>() ||
         object.GetComponent<engine::Slider>() || object.GetComponent<engine::InputField>();
}

}  // namespace

void UICanvasControl::Start() {
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    const glm::vec2 size = rect->Size();
    auto& collider = gameObject.AddComponent<engine::BoxCollider>();
    collider.size = {size.x, size.y, kColliderDepth};
  }
  StartRoutine(BindMainCamera());
  StartRoutine(AddHoverLifts());
}

engine::Routine UICanvasControl::BindMainCamera() {
  // The canvas can start before a main camera exists, so the binding waits for one; it is then
  // made once and the routine ends.
  co_await engine::Until([] { return engine::Camera::Main() != nullptr; });
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::Main();
}

engine::Routine UICanvasControl::AddHoverLifts() {
  // One object's children a frame, so a large menu does not stall the frame it opens in.
  std::vector<engine::Ref<engine::GameObject>> pending{gameObject};
  while (!pending.empty()) {
    engine::Ref<engine::GameObject> next = pending.back();
    pending.pop_back();
    auto* object = next.Get();
    // An object can go away while it waits in the list across frames; an empty reference is
    // dropped without spending a frame on it.
    if (!object) continue;
    // A control that already carries the component keeps its own lift depth.
    if (IsControl(*object) && !object->GetComponent<ZChangeOnHover>()) {
      object->AddComponent<ZChangeOnHover>().onHoverZ = zHoverDepth;
    }
    const auto& children = object->transform.Children();
    // Pushed in reverse because the list is taken from its back: children A, B go in as B, A, so A
    // and its subtree are visited before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      pending.push_back((*it)->gameObject);
    co_await engine::NextFrame();
  }
}

}  // namespace Vorta
