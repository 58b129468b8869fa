/*
 * Draws the rig off screen and judges the picture itself. SetUp lights a wall as a backdrop, a
 * test poses the hands and picks a controller state, and Shot steps the world and reads the frame
 * back. World positions are then projected through the head camera to find which pixels to sample,
 * so the checks follow the poses and not fixed screen coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "rig_fixture.h"
#include "support/leak_suppressions.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/pointer/ui_raycaster.h"
#include "vr/rig/hand_colours.h"

namespace kordo::testing {
namespace {

using platform::Pose;
using platform::VrHand;

// The rig in a dim gym corner, drawn through the windowless context from the player's eyes.
class RigRender : public RigTest {
 protected:
  engine::Renderer* renderer = nullptr;

  void SetUp() override {
    AttachRenderer(world, renderer);
    // AttachRenderer can skip or fail the test, but that returns only from the helper. Without
    // this check SetUp would go on with a renderer that may still be null.
    if (IsSkipped() || HasFatalFailure()) return;
    renderer->SetScreen({640, 360}, false);

    auto& settings = world.GetService<engine::RenderSettings>();
    settings.ambientSky = glm::vec3(engine::Hex(0x5a5f70));
    settings.ambientEquator = glm::vec3(engine::Hex(0x3a3230));
    auto& sun = engine::CreateObject("Sun");
    sun.transform.SetLocalEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().intensity = 2.2f;

    auto wallMaterial = world.Own(std::make_unique<engine::Material>());
    wallMaterial->SetColor("_Color", engine::Hex(0x2e2a2c));
    auto& wall = engine::CreateObject("Wall");
    wall.transform.SetPosition({0, 1.5f, 2.5f});
    auto& wallRenderer = wall.AddComponent<engine::MeshRenderer>();
    wallRenderer.mesh = world.Own(std::make_unique<engine::Mesh>());
    engine::shapes::Box(*wallRenderer.mesh, {6, 4, 0.1f});
    wallRenderer.material = wallMaterial;
  }

  // The player in guard: fists up before the chin, knuckles forward.
  void StandInGuard() {
    // The eyes look 18 degrees down because the fists are below them: at 0.17 m lower and 0.3 m
    // ahead, the left one is about 30 degrees under the horizon, which leaves it some 12 degrees
    // below the middle of the view.
    runtime.SetHead({{0, 1.6f, 0}, engine::Euler(18, 0, 0)});
    runtime.SetGrip(VrHand::Left, {{-0.12f, 1.43f, 0.3f}, engine::Euler(-25, 12, -10)});
    runtime.SetGrip(VrHand::Right, {{0.13f, 1.41f, 0.27f}, engine::Euler(-25, -12, 10)});
  }

  Image Shot(const char* name) {
    // Poses and states set so far reach the picture only through a new frame, so the step has to
    // come before the read.
    Step();
    Image image;
    image.rgba = renderer->ReadScreen(image.size);
    image.Save(name);
    return image;
  }
};

TEST_F(RigRender, GlovesInGuardShowBothHandColours) {
  auto& rig = BuildRig();
  StandInGuard();
  rig.controllerState(State::showGloves);
  const Image image = Shot("rig-gloves-guard");
  ASSERT_EQ(image.size, glm::ivec2(640, 360));

  // Each glove fills its side of the lower view in its own hand's colour.
  auto camera = rig.hmdCamera();
  auto pixel = [&](glm::vec3 world) {
    const glm::vec3 p = camera->WorldToScreenPoint(world, glm::vec2(image.size));
    return glm::ivec2(p);
  };
  const glm::ivec2 left = pixel(rig.boxingGloveLeft->transform.Position());
  const glm::ivec2 right = pixel(rig.boxingGloveRight->transform.Position());
  // Guards the two samples: with the gloves in one place or swapped, the colour checks below would
  // not tell which hand has which colour.
  ASSERT_LT(left.x, right.x);
  const glm::vec3 leftColour = image.Mean(left.x - 3, left.y - 3, left.x + 3, left.y + 3);
  const glm::vec3 rightColour = image.Mean(right.x - 3, right.y - 3, right.x + 3, right.y + 3);
  // Channels are compared within one sample, since lighting shifts the exact values.
  EXPECT_GT(leftColour.b, leftColour.r) << "left glove should read blue";
  EXPECT_GT(rightColour.r, rightColour.b) << "right glove should read orange";
}

TEST_F(RigRender, ALaserStopsOnTheMenuButtonItPointsAt) {
  auto& rig = BuildRig();
  StandInGuard();
  auto& menu = engine::CreateObject("Menu");
  menu.AddComponent<engine::Canvas>().SetMetresPerUnit(0.001f);
  menu.GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 600});
  menu.transform.SetPosition({0, 1.45f, 1.6f});
  menu.AddComponent<Vorta::UIRaycaster>();
  menu.AddComponent<engine::BoxCollider>().size = {1000, 600, 0.1f};
  menu.AddComponent<engine::Image>().SetColor(engine::Hex(0x26262c));
  auto& start = engine::CreateObject("Start", &menu.transform);
  start.AddComponent<engine::Image>().SetColor(engine::Hex(0xe8e4dc));
  start.GetComponent<engine::RectTransform>()->SetSizeDelta({320, 110});
  start.AddComponent<engine::Button>();

  // target is the menu's own position, and Start has no anchored offset, so the ray is aimed at
  // the button's centre.
  const glm::vec3 hand{0.2f, 1.3f, 0.3f}, target{0, 1.45f, 1.6f};
  const glm::vec3 dir = glm::normalize(target - hand);
  runtime.SetGrip(VrHand::Right, {hand, platform::YawPitch(platform::YawDegrees(dir),
                                                           -glm::degrees(std::asin(dir.y)))});
  rig.controllerState(State::showLaser);
  Step(2);
  const Image image = Shot("rig-laser-menu");

  auto* camera = rig.hmdCamera();
  auto pixel = [&](glm::vec3 world) {
    return glm::ivec2(camera->WorldToScreenPoint(world, glm::vec2(image.size)));
  };
  // The beam is bright half-way to the button, and it does not run on past the menu.
  const glm::ivec2 mid = pixel(glm::mix(hand, target, 0.5f));
  const float onBeam = Luminance(image.Mean(mid.x - 1, mid.y - 1, mid.x + 2, mid.y + 2));
  // Taken at the same height, 25 pixels to the right, so both patches have a similar background
  // and the beam makes the difference.
  const float beside = Luminance(image.Mean(mid.x + 25, mid.y - 1, mid.x + 28, mid.y + 2));
  EXPECT_GT(onBeam, beside + 0.1f);
  const float length = rig.laserPointerRight->GetComponent<Vorta::UILaserPointer>()
                           ->laserBeamTransform->LocalScale()
                           .z;
  // The distance is about 1.32 m, so a beam between 1.22 and 1.42 m passes; one running on to the
  // wall would be about 2.2 m.
  EXPECT_NEAR(length, glm::distance(hand, target), 0.1f);
}

}  // namespace
}  // namespace kordo::testing
