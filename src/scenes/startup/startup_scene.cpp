#include "scenes/startup/startup_scene.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "vr/platform/oculus_platform_manager.h"
#include "vr/platform/system_controller.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"

namespace Zentri {
namespace {

/// Standing eye height of the stand-in rig, until the headset reports the player's own.
constexpr float kEyeHeight = 1.66f;

/// The player's eyes and hands below one root that start-up moves. The full camera rig, with
/// gloves and pointers, takes this one's place and its link.
engine::GameObject& BuildStandInRig() {
  auto& rig = engine::CreateObject("CameraRig");
  auto& tracking = engine::CreateObject("TrackingSpace", &rig.transform);
  auto& eyes = engine::CreateObject("CenterEyeAnchor", &tracking.transform);
  eyes.tag = "MainCamera";
  eyes.transform.SetLocalPosition({0, kEyeHeight, 0});
  auto& camera = eyes.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = engine::Hex(0x0d0a09);
  camera.fieldOfView = 70;
  engine::CreateObject("LeftHandAnchor", &tracking.transform)
      .transform.SetLocalPosition({-0.2f, 1.1f, 0.25f});
  engine::CreateObject("RightHandAnchor", &tracking.transform)
      .transform.SetLocalPosition({0.2f, 1.1f, 0.25f});

  engine::Ref<engine::Transform> root(rig.transform);
  Vorta::CameraRigLink::rig = [root] { return root.Get(); };
  return rig;
}

}  // namespace

void BuildStartupScene(engine::Scene&) {
  engine::CreateObject("Constants").AddComponent<Constants>();
  BuildStandInRig();
  // The loader waits for the headset and the platform before it loads the main scene.
  engine::CreateObject("SystemController").AddComponent<Vorta::SystemController>();
  engine::CreateObject("PlatformManager").AddComponent<Platform::OculusPlatformManager>();
  engine::CreateObject("SetupManager").AddComponent<Vorta::SetupManagerQuest>();
}

}  // namespace Zentri
