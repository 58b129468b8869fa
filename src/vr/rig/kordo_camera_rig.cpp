/*
 * Finds the rig's parts by name, prepares them in one routine per enabling, and turns a requested
 * state into which parts are active. `Initialise` looks the parts up and waits for other
 * singletons, while each accepted `controllerState` call starts a short routine that waits for the
 * left glove and then applies a row of switches. The two share `_controllerState` and the part
 * references, which may be empty; the helpers pass over an empty one. Listeners of the prepare
 * events must be registered before `Initialise` reaches them, or they miss that pass.
 */
#include "vr/rig/kordo_camera_rig.h"

#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "core/tools/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "platform/log/log.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/rig/hand_colours.h"

namespace Vorta {
namespace {

engine::GameObject* Find(engine::GameObject& root, std::string_view name) {
  return ::Tools::Objects::FindChild(root, name, true);
}

engine::Transform* TransformOf(engine::GameObject* object) {
  return object ? &object->transform : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetCollidersEnabled(const engine::Ref<engine::GameObject>& glove, bool enabled) {
  if (!glove) return;
  for (auto* collider : glove->GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(enabled);
  }
}

void SetTriggerHooked(const engine::Ref<engine::Transform>& anchor, bool hooked) {
  if (!anchor) return;
  // The trigger sits on the hand anchor, which `Apply` never switches off, so its hook can change
  // whether or not the glove shows.
  auto* trigger = anchor->gameObject.GetComponent<GloveTrigger>();
  if (!trigger) return;
  hooked ? trigger->EnableStateHook() : trigger->DisableStateHook();
}

void Paint(const engine::Ref<engine::GameObject>& glove, glm::vec4 colour) {
  if (!glove) return;
  // Looks on the glove object itself, not among its children as the collider switch does, so the
  // coloured renderer has to sit there.
  auto* renderer = glove->GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->material) return;
  renderer->material->SetColor("_Color", colour);
  renderer->material->SetColor("_EmissionColor", colour);
  // The lit shader's own glow, faint, so the glove reads as its hand's colour in a dark room.
  renderer->material->SetColor("_Emission", glm::vec4(glm::vec3(colour) * 0.12f, 1));
}

}  // namespace

void KordoCameraRig::Start() {
  // This `instance` hides the base class's one, and the base `Start` is not called, so
  // `UICameraRig::instance` is left as it was.
  instance = this;
}

void KordoCameraRig::OnEnable() {
  // Each enabling runs the whole initialisation again, so the additions to the cameras and the
  // head first check for an existing component.
  isInitialised_ = false;
  StartRoutine(Initialise());
}

void KordoCameraRig::controllerState(ControllerState state) {
  if (!IsActiveAndEnabled()) return;
  // Stored before the routine starts, since `UpdateComponents` reads the field and takes no
  // argument: showLaser followed at once by showGloves starts two routines, and each applies what
  // the field holds when it gets there.
  _controllerState = state;
  StartRoutine(UpdateComponents());
}

engine::Routine KordoCameraRig::Initialise() {
  isInitialised_ = true;
  platform::Log::Info("initilising camera rig");
  // A camera that already has an overlay keeps it: two would fight over its colour.
  for (auto* camera : engine::World::Current().FindObjectsOfType<engine::Camera>(true)) {
    if (!camera->GetComponent<Zentri::ScreenFade>()) {
      camera->gameObject.AddComponent<Zentri::ScreenFade>();
    }
  }

  leftHandAnchor = TransformOf(Find(gameObject, "LeftHandAnchor"));
  rightHandAnchor = TransformOf(Find(gameObject, "RightHandAnchor"));
  controllerModelLeft = Find(gameObject, "quest_l_controller");
  controllerModelRight = Find(gameObject, "quest_r_controller");
  hmd = Find(gameObject, "CenterEyeAnchor");

  if (auto* head = hmd.Get()) {
    if (!head->GetComponent<engine::Rigidbody>()) head->AddComponent<engine::Rigidbody>();
    if (!head->GetComponent<engine::BoxCollider>()) {
      head->AddComponent<engine::BoxCollider>().size = glm::vec3(kHeadColliderSize);
    }
    head->layer = kHeadLayer;
    hmdCamera_ = head->GetComponent<engine::Camera>();
  }

  // One missing anchor or an empty template leaves both hands without a laser; `Apply` then passes
  // over the empty references.
  if (pointerPrefab && leftHandAnchor && rightHandAnchor) {
    laserPointerLeft = AttachPointer(*leftHandAnchor, "LaserPointerLeft", Device::LHand);
    laserPointerRight = AttachPointer(*rightHandAnchor, "LaserPointerRight", Device::RHand);
    platform::Log::Info("Laser pointers attached");
  }

  // The gloves are looked up further down, so on a first run the routine this starts has nothing
  // to apply until then.
  controllerState(ControllerState::hidden);
  if (auto* head = hmd.Get()) onPrepareHead->Invoke(*head);

  boxingGloveLeft = Find(gameObject, "Boxing Glove Left");
  boxingGloveRight = Find(gameObject, "Boxing Glove Right");
  // Switched off directly, without waiting for the state's own routine to get its turn.
  SetActive(boxingGloveLeft, false);
  SetActive(boxingGloveRight, false);
  SetActive(controllerModelLeft, false);
  SetActive(controllerModelRight, false);
  // The pair counts as one: with a single glove found, neither is tagged and neither event is
  // raised.
  if (boxingGloveLeft && boxingGloveRight) {
    boxingGloveLeft->tag = "Glove";
    boxingGloveRight->tag = "Glove";
    onPrepareGlove->Invoke(*boxingGloveLeft, TrackerHand::Left);
    onPrepareGlove->Invoke(*boxingGloveRight, TrackerHand::Right);
  } else {
    platform::Log::Error("Boxing gloves missing from camera rig");
  }

  co_await engine::Until([] { return *CPUIInputModule::instance != nullptr; });
  (*CPUIInputModule::instance)->activeController = Device::RHand;

  co_await engine::Until([] { return *Zentri::Constants::instance != nullptr; });
  OnSwatchChanged();

  // Whatever state was requested during the waits above is replaced by hidden, so a state meant to
  // last is set after this point.
  controllerState(ControllerState::hidden);
  isInitialised_ = true;
  platform::Log::Info("Camera rig ready");
}

engine::GameObject& KordoCameraRig::AttachPointer(engine::Transform& anchor, const char* name,
                                                  Device hand) {
  auto& pointer = engine::World::Current().Instantiate(pointerPrefab, &anchor);
  pointer.name = name;
  if (auto* laser = pointer.GetComponent<UILaserPointer>()) laser->controller = hand;
  pointer.transform.SetLocalPositionAndRotation({0, -0.005f, 0}, glm::quat(1, 0, 0, 0));
  pointer.SetActive(false);
  return pointer;
}

engine::Routine KordoCameraRig::UpdateComponents() {
  co_await engine::Until([this] { return static_cast<bool>(boxingGloveLeft); });
  Apply(_controllerState);
}

void KordoCameraRig::Apply(ControllerState state) {
  struct Row {
    bool triggersHooked, collidersOn, gloves, controllers, lasers;
  };
  // Each state fills in the whole row, so the outcome does not depend on the state before. Hidden
  // keeps the colliders enabled although the gloves are inactive, while adjustGloves shows the
  // gloves with their colliders off.
  Row row;
  switch (state) {
    case ControllerState::hidden:
      row = {false, true, false, false, false};
      break;
    case ControllerState::showLaser:
      row = {false, false, false, true, true};
      break;
    case ControllerState::showGloves:
      row = {false, true, true, false, false};
      break;
    case ControllerState::adjustGloves:
      // The laser stays, so that the adjustment panel's own controls can be worked; a pull aimed
      // off the panel takes the glove instead, and then presses nothing.
      row = {true, false, true, true, true};
      break;
    // A value outside the enum leaves the parts as they are, since `row` would hold nothing to
    // apply.
    default:
      return;
  }
  SetTriggerHooked(leftHandAnchor, row.triggersHooked);
  SetTriggerHooked(rightHandAnchor, row.triggersHooked);
  SetCollidersEnabled(boxingGloveLeft, row.collidersOn);
  SetCollidersEnabled(boxingGloveRight, row.collidersOn);
  SetActive(boxingGloveLeft, row.gloves);
  SetActive(boxingGloveRight, row.gloves);
  SetActive(controllerModelLeft, row.controllers);
  SetActive(controllerModelRight, row.controllers);
  SetActive(laserPointerLeft, row.lasers);
  SetActive(laserPointerRight, row.lasers);
}

void KordoCameraRig::OnSwatchChanged() {
  const HandColours& colours = currentHandColours;
  Paint(boxingGloveLeft, colours.left1);
  Paint(boxingGloveRight, colours.right1);
}

}  // namespace Vorta
