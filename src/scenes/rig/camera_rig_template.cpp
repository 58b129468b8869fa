#include "scenes/rig/camera_rig_template.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "scenes/cues/scoring_glove.h"
#include "scenes/rig/glove_model.h"
#include "vr/calibration/glove_position_persistance.h"
#include "vr/calibration/glove_trigger.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/cameras/hmd_clamp.h"
#include "vr/events/global_events.h"
#include "vr/input/controller_motion_tracker.h"
#include "vr/pause/focus_pause_controller.h"
#include "vr/pointer/button_vr.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/rig/hand_colours.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/rig/rig_tracking.h"

namespace Zentri {
namespace {

// The beam starts this far out of the controller, so it never shows inside the hand.
constexpr float kBeamStart = 0.05f;
// Until the pointer first measures it.
constexpr float kIdleBeamLength = 3.0f;
constexpr float kGloveColliderRadius = 0.065f;
constexpr float kControllerColliderRadius = 0.045f;

engine::Ref<engine::Material> HandMaterial(glm::vec4 colour) {
  auto material = engine::World::Current().Own(std::make_unique<engine::Material>());
  material->name = "Glove";
  material->SetColor("_Color", colour);
  material->SetFloat("_Smoothness", 0.45f);
  return material;
}

void BuildHand(engine::GameObject& anchor, engine::Transform& space, GloveSide side,
               glm::vec4 colour) {
  const bool left = side == GloveSide::Left;
  auto& world = engine::World::Current();
  anchor.AddComponent<Vorta::GloveTrigger>().hand =
      left ? Vorta::TrackerHand::Left : Vorta::TrackerHand::Right;

  auto& model =
      world.CreateObject(left ? "quest_l_controller" : "quest_r_controller", &anchor.transform);
  BuildControllerModel(model, side);
  // What a touchable button in the room feels: the controller's body, and which hand it is.
  model.tag = left ? Vorta::ButtonVr::kLeftControllerTag : Vorta::ButtonVr::kRightControllerTag;
  auto& body = model.AddComponent<engine::SphereCollider>();
  body.radius = kControllerColliderRadius;
  model.AddComponent<engine::Rigidbody>();
  model.AddComponent<Vorta::TrackedController>().hand =
      left ? platform::VrHand::Left : platform::VrHand::Right;
  // The controller buzzes when its trigger goes down, as the glove does in a class.
  model.AddComponent<Vorta::ControllerMotionTracker>()._hand =
      left ? Vorta::ControllerMotionTracker::Hand::Left
           : Vorta::ControllerMotionTracker::Hand::Right;

  // The grip angle turns this holder, and the glove's own pose stays the profile's.
  auto& holder = world.CreateObject(
      left ? Zentri::GlobalEvents::kLeftControllerName : Zentri::GlobalEvents::kRightControllerName,
      &anchor.transform);
  auto& glove =
      world.CreateObject(left ? "Boxing Glove Left" : "Boxing Glove Right", &holder.transform);
  BuildGloveModel(glove, side, HandMaterial(colour));
  auto& collider = glove.AddComponent<engine::SphereCollider>();
  collider.center = {0, 0.005f, 0.02f};
  collider.radius = kGloveColliderRadius;
  glove.AddComponent<engine::Rigidbody>();
  glove.AddComponent<Vorta::GlovePositionPersistance>();

  // What a punch cue asks of the glove that touches it: which hand it is, its short memory of
  // positions for the punch's shape and speed, the pull-back gate and its recent path.
  Kordo::CueScene::EquipScoringGlove(glove,
                                     left ? Vorta::ControllerMotionTracker::Hand::Left
                                          : Vorta::ControllerMotionTracker::Hand::Right,
                                     space);
}

}  // namespace

void GlovePaintLink::Awake() {
  Kordo::MoveCueColorSwatch::onSwatchChanged->Add(*this, [this] {
    if (auto* rig = gameObject.GetComponent<Vorta::KordoCameraRig>()) rig->OnSwatchChanged();
  });
}

engine::GameObject& BuildLaserPointer(engine::Transform* parent) {
  auto& world = engine::World::Current();
  auto& pointer = world.CreateObject("LaserPointer", parent);
  auto& laser = pointer.AddComponent<Vorta::UILaserPointer>();

  // The beam's pivot is where it leaves the controller; its mesh runs one unit along z, so its
  // z scale is its length.
  auto beamMaterial = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
  beamMaterial->SetColor("_Color", engine::Hex(0x9fd4ff, 0.8f));
  auto& beam = world.CreateObject("LaserBeam", &pointer.transform);
  beam.transform.SetLocalPosition({0, 0, kBeamStart});
  beam.transform.SetLocalScale({1, 1, kIdleBeamLength});
  auto& beamMesh = world.CreateObject("BeamMesh", &beam.transform);
  beamMesh.transform.SetLocalPosition({0, 0, 0.5f});
  beamMesh.transform.SetLocalEulerAngles({90, 0, 0});
  auto& beamRenderer = beamMesh.AddComponent<engine::MeshRenderer>();
  beamRenderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Cylinder(*beamRenderer.mesh, 0.0025f, 1, 8);
  beamRenderer.material = beamMaterial;
  beamRenderer.castShadows = false;

  auto dotMaterial = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
  dotMaterial->SetColor("_Color", engine::Hex(0xffffff));
  auto& dot = world.CreateObject("LaserDot", &pointer.transform);
  dot.transform.SetLocalPosition({0, 0, kBeamStart + kIdleBeamLength});
  auto& dotRenderer = dot.AddComponent<engine::MeshRenderer>();
  dotRenderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Sphere(*dotRenderer.mesh, 0.008f, 12, 8);
  dotRenderer.material = dotMaterial;
  dotRenderer.castShadows = false;

  laser.laserBeamTransform = beam.transform;
  laser.laserBeamDot = dot;
  return pointer;
}

engine::GameObject& BuildCameraRig(engine::Transform* parent) {
  auto& world = engine::World::Current();
  engine::World::BuildScope scope(world);
  auto& root = world.CreateObject("KordoCameraRig", parent);
  auto& space = world.CreateObject("TrackingSpace", &root.transform);

  auto& head = world.CreateObject("CenterEyeAnchor", &space.transform);
  head.tag = "MainCamera";
  auto& camera = head.AddComponent<engine::Camera>();
  camera.nearClip = 0.02f;
  head.AddComponent<Vorta::PlayerHeightTracking>();
  head.AddComponent<Vorta::HMDClamp>();

  const Vorta::HandColours& colours = Vorta::currentHandColours;
  BuildHand(world.CreateObject("LeftHandAnchor", &space.transform), space.transform,
            GloveSide::Left, colours.left1);
  BuildHand(world.CreateObject("RightHandAnchor", &space.transform), space.transform,
            GloveSide::Right, colours.right1);

  root.AddComponent<Vorta::RigTracking>();
  root.AddComponent<Vorta::KordoCameraRig>().pointerPrefab = &BuildLaserPointer;
  root.AddComponent<GlovePaintLink>();
  // The headset taken off or lost, the system's menu over the game, and the game sent to the
  // background all pause it here.
  root.AddComponent<Vorta::FocusPauseController>();
  return root;
}

}  // namespace Zentri
