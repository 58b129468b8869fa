// A pointer driven by a ray in the world, as a headset's laser is: a raycaster and an input
// module built on the toolkit's bases, to show that what such a pointer needs is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_module.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::WorldTest;

// Finds hits by meeting a ray in world space with the plane of each graphic, so it needs no screen
// position and leaves the event data unread. The test sets the ray before each step.
class LaserRaycaster : public GraphicRaycaster {
 public:
  Ray ray;
  void Raycast(PointerEventData& /*eventData*/, std::vector<RaycastResult>& results) override {
    for (Graphic* graphic : GetCanvas()->Graphics()) {
      // Graphics that are not drawn, or do not want hits, cannot block the ray.
      if (graphic->Depth() == -1 || !graphic->raycastTarget) continue;
      const auto corners = graphic->GetRectTransform().GetWorldCorners();
      // Corner 0 is the origin of the rect, and the edges to corners 3 and 1 span it. This works
      // for a canvas turned any way in the world.
      const glm::vec3 bottom = corners[3] - corners[0], left = corners[1] - corners[0];
      const float distance = IntersectPlane(ray, corners[0], glm::cross(left, bottom));
      // A negative distance means the ray does not meet the plane in front of its origin.
      if (distance < 0) continue;
      const glm::vec3 p = PointOnRay(ray, distance) - corners[0];
      // The edges are not normalised, so the range runs up to the squared length of each. On an
      // edge 0.3 long the midpoint gives 0.15 * 0.3 = 0.045 against a limit of 0.09.
      const float u = glm::dot(p, bottom), v = glm::dot(p, left);
      if (u < 0 || v < 0 || u >= glm::dot(bottom, bottom) || v >= glm::dot(left, left)) continue;
      RaycastResult result;
      result.gameObject = Ref<GameObject>(graphic->gameObject);
      result.module = Ref<BaseRaycaster>(this);
      result.distance = distance;
      result.depth = graphic->Depth();
      result.index = static_cast<float>(results.size());
      result.worldPosition = PointOnRay(ray, distance);
      results.push_back(result);
    }
  }
};

// Turns a hit of the ray and a trigger into the events of a left mouse button, and leaves hover,
// click and drag to the base class.
class LaserModule : public PointerInputModule {
 public:
  LaserRaycaster* raycaster = nullptr;
  bool trigger = false;

  void Process() override {
    PointerEventData* pointer = nullptr;
    GetPointerData(kMouseLeftId, pointer, true);
    pointer->Reset();
    GetEventSystem().RaycastAll(*pointer, raycastResultCache);
    pointer->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
    // The cache is shared between calls, so it is emptied once the first hit has been copied out
    // of it.
    raycastResultCache.clear();
    // The base class works in screen positions, so the hit point is projected through the main
    // camera. The delta has to be taken before the old position is overwritten.
    const glm::vec2 now =
        WorldToScreenPoint(Camera::Main(), pointer->pointerCurrentRaycast.worldPosition);
    pointer->delta = now - pointer->position;
    pointer->position = now;
    // Only a change of the trigger counts as a press or release. Held over several frames it gives
    // NotChanged, so one pull makes one click. `wasDown_` is updated after this comparison, or no
    // change would ever be seen.
    const FramePressState state = trigger == wasDown_ ? FramePressState::NotChanged
                                  : trigger           ? FramePressState::Pressed
                                                      : FramePressState::Released;
    wasDown_ = trigger;
    mouseState.SetButtonState(InputButton::Left, state, *pointer);
    const auto& left = mouseState.GetButtonState(InputButton::Left);
    ProcessMousePress(left);
    ProcessMove(*pointer);
    ProcessDrag(*pointer);
  }

 private:
  bool wasDown_ = false;
};

TEST_F(WorldTest, ALaserOnAWorldMenuHoversAndClicksThroughTheBases) {
  auto& eye = CreateObject("eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  auto& menuObject = CreateObject("menu");
  // At a millimetre per unit the menu is 1 m by 0.6 m and the button 0.3 m by 0.1 m, both 2 m in
  // front of the eye.
  menuObject.AddComponent<Canvas>().SetMetresPerUnit(0.001f);
  menuObject.GetComponent<RectTransform>()->SetSizeDelta({1000, 600});
  menuObject.transform.SetPosition({0, 0, 2});
  auto& caster = menuObject.AddComponent<LaserRaycaster>();
  auto& buttonObject = CreateObject("start", &menuObject.transform);
  buttonObject.AddComponent<Image>().GetRectTransform().SetSizeDelta({300, 100});
  auto& button = buttonObject.AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  auto& module = CreateObject("input").AddComponent<LaserModule>();
  module.raycaster = &caster;
  Step();

  // The ray starts half a metre to the right and is aimed at (0, 0, 2), the middle of the button.
  // Its origin differs from the camera's, so a test from the eye would not do.
  caster.ray = {{0.5f, 0, 0}, glm::normalize(glm::vec3(-0.5f, 0, 2))};  // from the right hand
  Step();
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);
  module.trigger = true;
  Step();
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
  module.trigger = false;
  Step();
  EXPECT_EQ(clicks, 1);
  // The origin stays at x = 0.5, so the ray reaches the menu's plane at x = 0.9. That is past the
  // button's edge at 0.15 and the menu's at 0.5.
  caster.ray.direction = glm::normalize(glm::vec3(0.4f, 0, 2));  // well off to the right
  Step();
  // The click left the button selected, and that state shows once the hover has ended.
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected) << "no longer hovered";
}

}  // namespace
}  // namespace engine
