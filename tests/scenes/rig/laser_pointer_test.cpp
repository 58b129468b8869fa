/*
 * Points scripted hands at a menu and checks hover, press, click, drag, hand changeover and the
 * length of the beam. Aim and Trigger write a pose or trigger value into the runtime and step the
 * world, the input module turns the active hand's ray into pointer events, and the button, the
 * click counter and the drag log record the outcome. The last test calls the raycaster directly
 * and compares its two ways of searching a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "rig_fixture.h"
#include "vr/pointer/ui_canvas_control.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/pointer/ui_raycaster.h"
#include "vr/pointer/z_change_on_hover.h"

namespace kordo::testing {
namespace {

using platform::VrHand;

// Notes the drag protocol as a draggable element sees it.
class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler {
 public:
  std::vector<std::string> calls;
  void OnBeginDrag(engine::PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(engine::PointerEventData&) override { calls.push_back("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { calls.push_back("end"); }
  void OnDrop(engine::PointerEventData&) override { calls.push_back("drop"); }
};

// The rig before a menu 2 m ahead: a metre-wide canvas with a button on its left and a
// draggable handle on its right, worked by real rays from the scripted hands.
class LaserPointerTest : public RigTest {
 protected:
  void SetUp() override {
    rig = &BuildRig();
    auto& menu = engine::CreateObject("Menu");
    // At 0.001 m per unit, 1000 by 600 units become 1 m by 0.6 m, and the sizes and anchored
    // positions below scale alike. Start at -250 units therefore lies 0.25 m left of the centre,
    // at kButton, and Handle lies at kHandle.
    menu.AddComponent<engine::Canvas>().SetMetresPerUnit(0.001f);
    menu.GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 600});
    menu.transform.SetPosition(kMenu);
    menu.AddComponent<Vorta::UIRaycaster>();
    menu.AddComponent<Vorta::UICanvasControl>();

    auto& start = engine::CreateObject("Start", &menu.transform);
    start.AddComponent<engine::Image>().GetRectTransform().SetSizeDelta({300, 100});
    start.GetComponent<engine::RectTransform>()->SetAnchoredPosition({-250, 0});
    button = &start.AddComponent<engine::Button>();
    button->onClick.Add([this] { ++clicks; });

    auto& handle = engine::CreateObject("Handle", &menu.transform);
    handle.AddComponent<engine::Image>().GetRectTransform().SetSizeDelta({200, 200});
    handle.GetComponent<engine::RectTransform>()->SetAnchoredPosition({250, 0});
    drags = &handle.AddComponent<DragLog>();

    rig->controllerState(State::showLaser);
    Step(4);  // the canvas control has visited every element
  }

  // Points `hand` from where it is held at a point of the world.
  void Aim(VrHand hand, glm::vec3 at) {
    const glm::vec3 from = hand == VrHand::Left ? kLeftHand : kRightHand;
    const glm::vec3 dir = glm::normalize(at - from);
    // A positive pitch turns the hand downwards, hence the minus. From the right hand to kButton
    // the direction is (-0.45, 0.3, 1.7) before normalising, so dir.y is about 0.168 and the pitch
    // about -9.7 degrees.
    const float pitch = -glm::degrees(std::asin(dir.y));
    runtime.SetGrip(hand, {from, platform::YawPitch(platform::YawDegrees(dir), pitch)});
    Step(2);
  }
  // Turns the right hand by `degrees` to the right of the last point it aimed at.
  void AimBeside(glm::vec3 at, float degrees) {
    // Turns the angle into a sideways shift at the target's distance. kHandle is about 1.73 m from
    // the hand, so 2 degrees move the aim 6 cm and half a degree 1.5 cm; both stay on the handle,
    // which reaches 10 cm to each side.
    const float metres = std::tan(glm::radians(degrees)) * glm::distance(at, kRightHand);
    Aim(VrHand::Right, at + glm::vec3(metres, 0, 0));
  }
  void Trigger(VrHand hand, float value) {
    runtime.SetIndexTrigger(hand, value);
    // One frame for each change: a value set and replaced without a step between would never be
    // seen.
    Step();
  }
  engine::GameObject& menu() { return *world.Find("Menu"); }
  float BeamLength(const engine::Ref<engine::GameObject>& pointer) {
    return pointer->GetComponent<Vorta::UILaserPointer>()->laserBeamTransform->LocalScale().z;
  }

  static constexpr glm::vec3 kMenu{0, 1.5f, 2};
  static constexpr glm::vec3 kButton{-0.25f, 1.5f, 2};
  static constexpr glm::vec3 kHandle{0.25f, 1.5f, 2};
  static constexpr glm::vec3 kRightHand{0.2f, 1.2f, 0.3f};
  static constexpr glm::vec3 kLeftHand{-0.2f, 1.2f, 0.3f};

  Vorta::KordoCameraRig* rig = nullptr;
  engine::Button* button = nullptr;
  DragLog* drags = nullptr;
  int clicks = 0;
};

TEST_F(LaserPointerTest, HoverAndClickAButtonAndTheBeamStopsOnIt) {
  EXPECT_EQ(module->activeController, Vorta::Device::RHand) << "the right hand points first";
  Aim(VrHand::Right, kButton);
  EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_NEAR(BeamLength(rig->laserPointerRight), glm::distance(kRightHand, kButton), 0.1f);
  EXPECT_FALSE(rig->laserPointerLeft->GetComponent<Vorta::UILaserPointer>()
                   ->laserBeamTransform->gameObject.ActiveSelf())
      << "only the active hand shows its beam";

  EXPECT_EQ(menu().GetComponent<engine::Canvas>()->worldCamera.Get(), rig->hmdCamera());
  // Time for the lift to finish, since its exact end value is compared below. There, -25 units is
  // 2.5 cm towards the player.
  Run(0.25);
  auto* lift = button->gameObject.GetComponent<Vorta::ZChangeOnHover>();
  ASSERT_NE(lift, nullptr);
  EXPECT_FLOAT_EQ(button->gameObject.GetComponent<engine::RectTransform>()->AnchoredPosition3D().z,
                  -25)
      << "the hovered button stands out";

  Trigger(VrHand::Right, 1);
  EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Pressed);
  Trigger(VrHand::Right, 1);  // held: no second press
  Trigger(VrHand::Right, 0);
  EXPECT_EQ(clicks, 1);

  // An empty part of the canvas: nothing hovered, and the beam passes through.
  Aim(VrHand::Right, kMenu + glm::vec3(0, 0.2f, 0));
  // The point aimed at is 0.2 m above the centre: inside the canvas, which reaches 0.3 m up, but
  // off the button, which reaches only 0.05 m up and ends at x -0.1.
  EXPECT_NE(button->CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_EQ(BeamLength(rig->laserPointerRight), Vorta::UILaserPointer::kMaxLength);
  Run(0.25);
  EXPECT_FLOAT_EQ(button->gameObject.GetComponent<engine::RectTransform>()->AnchoredPosition3D().z,
                  0)
      << "and sinks back once left";
}

TEST_F(LaserPointerTest, ADragBeginsOnlyOnceTheRayHasTurned) {
  Aim(VrHand::Right, kHandle);
  Trigger(VrHand::Right, 1);
  // Both offsets are measured from kHandle, not from the previous aim, so the ray has turned half
  // a degree in all here and 2 degrees after the next call. The drag threshold lies between.
  AimBeside(kHandle, 0.5f);
  EXPECT_TRUE(drags->calls.empty()) << "half a degree is no drag";
  AimBeside(kHandle, 2);
  ASSERT_GE(drags->calls.size(), 2u);
  EXPECT_EQ(drags->calls[0], "begin");
  EXPECT_EQ(drags->calls.back(), "drag");
  // Cleared with the trigger still held, so the list afterwards shows only what the release
  // causes. The handle itself gets the drop, as the ray is still on it.
  drags->calls.clear();
  Trigger(VrHand::Right, 0);
  EXPECT_EQ(drags->calls, (std::vector<std::string>{"drop", "end"}));
}

TEST_F(LaserPointerTest, TheOtherHandsTriggerTakesThePointerOver) {
  LogCapture log;
  Aim(VrHand::Right, kHandle);
  Aim(VrHand::Left, kButton);
  EXPECT_NE(button->CurrentSelectionState(), engine::SelectionState::Highlighted)
      << "the idle hand points at nothing";

  // The first pull of the idle hand only makes it the active one. Neither that pull nor its
  // release reaches the button as a click; the next pull and release do.
  Trigger(VrHand::Left, 1);
  EXPECT_TRUE(log.Contains("Controller changover"));
  EXPECT_EQ(module->activeController, Vorta::Device::LHand);
  Trigger(VrHand::Left, 0);
  Step(2);
  EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_EQ(clicks, 0) << "the press that takes over is not a click";
  EXPECT_FALSE(rig->laserPointerRight->GetComponent<Vorta::UILaserPointer>()
                   ->laserBeamTransform->gameObject.ActiveSelf());

  Trigger(VrHand::Left, 1);
  Trigger(VrHand::Left, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(LaserPointerTest, TheLaserFollowsTheAimWhereTheRuntimeAimsApartFromTheGrip) {
  // Held pointing at the floor, aimed at the button: the desktop's mouse moves the aim alone.
  runtime.SetGrip(VrHand::Right, {kRightHand, platform::YawPitch(0, 80)});
  const glm::vec3 dir = glm::normalize(kButton - kRightHand);
  // Grip and aim share a position and differ in direction alone. A laser that took the grip would
  // point 80 degrees down and miss the button.
  runtime.SetAim(VrHand::Right, {kRightHand, platform::YawPitch(platform::YawDegrees(dir),
                                                                -glm::degrees(std::asin(dir.y)))});
  Step(2);
  EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Highlighted);
  Trigger(VrHand::Right, 1);
  Trigger(VrHand::Right, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(LaserPointerTest,
       TheOptimisedRaycastFindsWhatThePlainOneFindsSkipsNonTargetsAndCullsOutsideTheCanvas) {
  auto& caster = *menu().GetComponent<Vorta::UIRaycaster>();
  auto& canvas = *menu().GetComponent<engine::Canvas>();
  // A badge overlapping the button, drawn after it, and a sign hung above the canvas's top edge.
  auto& badge = engine::CreateObject("Badge", &menu().transform);
  badge.AddComponent<engine::Image>().GetRectTransform().SetSizeDelta({100, 100});
  badge.GetComponent<engine::RectTransform>()->SetAnchoredPosition({-300, 20});
  auto& sign = engine::CreateObject("Sign", &menu().transform);
  sign.AddComponent<engine::Image>().GetRectTransform().SetSizeDelta({200, 100});
  sign.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 400});
  // A readout over the button that takes no pointer: neither raycast finds it.
  auto& readout = engine::CreateObject("Readout", &menu().transform);
  auto& shade = readout.AddComponent<engine::Image>();
  shade.GetRectTransform().SetSizeDelta({300, 100});
  shade.GetRectTransform().SetAnchoredPosition({-250, 0});
  // Created last and covering the whole button, this would be the first hit there if it took part.
  shade.raycastTarget = false;
  Step();

  // Names stay in hit order, so the comparisons below cover the order of the hits as well as which
  // graphics were hit.
  const auto names = [](const std::vector<Vorta::UIRaycaster::RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(hit.graphic->gameObject.name);
    return out;
  };
  // In turn: the badge over the button, the button's centre, the handle, the empty middle of the
  // canvas, and a point 0.1 m beyond its right edge.
  for (const glm::vec3 at : {kButton + glm::vec3(-0.05f, 0.02f, 0), kButton, kHandle, kMenu,
                             kMenu + glm::vec3(0.6f, 0, 0)}) {
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    const engine::Ray ray{kRightHand, glm::normalize(at - kRightHand)};
    std::vector<Vorta::UIRaycaster::RaycastHit> plain, optimised;
    caster.GraphicRaycast(canvas, ray, plain);
    caster.GraphicRaycastOptimised(canvas, ray, optimised);
    EXPECT_EQ(names(optimised), names(plain));
  }
  std::vector<Vorta::UIRaycaster::RaycastHit> hits;
  caster.GraphicRaycastOptimised(
      canvas, {kRightHand, glm::normalize(kButton + glm::vec3(-0.05f, 0.02f, 0) - kRightHand)},
      hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Badge", "Start"})) << "drawn last, found first";

  // At 0.4 m up the ray meets the middle of the sign, which spans 0.35 to 0.45 m while the canvas
  // ends at 0.3 m.
  const glm::vec3 atSign = kMenu + glm::vec3(0, 0.4f, 0);
  hits.clear();
  caster.GraphicRaycastOptimised(canvas, {kRightHand, glm::normalize(atSign - kRightHand)}, hits);
  EXPECT_TRUE(hits.empty()) << "wholly above the canvas: culled";
  // The same ray now finds the sign, which shows that the empty result came from the cull and not
  // from a miss.
  caster.cullContentsToCanvasBorders = false;
  caster.GraphicRaycastOptimised(canvas, {kRightHand, glm::normalize(atSign - kRightHand)}, hits);
  EXPECT_EQ(names(hits), std::vector<std::string>{"Sign"});
}

}  // namespace
}  // namespace kordo::testing
