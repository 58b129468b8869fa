// The player's body in the scene: the component on the root of the tracked rig that holds the
// headset camera, the two hand anchors, the controller models, the laser pointers and the boxing
// gloves, and switches what the hands show through `controllerState`.
//
// The floors above attach their parts through `onPrepareHead` (the calorie counter) and
// `onPrepareGlove` (the punch gates), and repaint the gloves by setting `currentHandColours`
// and calling `OnSwatchChanged`.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "vr/calibration/glove_trigger.h"
#include "vr/input/input_types.h"
#include "vr/rig/ui_camera_rig.h"

namespace Vorta {

class KordoCameraRig : public UICameraRig {
 public:
  enum class ControllerState { hidden = 0, showLaser = 1, showGloves = 2, adjustGloves = 3 };

  /// The layer of the head's collider; cues tell the head by it.
  static constexpr int kHeadLayer = 9;
  /// The head's collider is a cube of this side, in metres.
  static constexpr float kHeadColliderSize = 0.2f;

  ControllerState _controllerState = ControllerState::hidden;
  /// Builds one laser pointer; the rig hangs one on each hand.
  engine::Template pointerPrefab;
  engine::Ref<engine::Transform> leftHandAnchor;
  engine::Ref<engine::Transform> rightHandAnchor;
  engine::Ref<engine::GameObject> boxingGloveLeft;
  engine::Ref<engine::GameObject> boxingGloveRight;
  engine::Ref<engine::GameObject> controllerModelLeft;
  engine::Ref<engine::GameObject> controllerModelRight;
  engine::Ref<engine::GameObject> laserPointerLeft;
  engine::Ref<engine::GameObject> laserPointerRight;
  engine::Ref<engine::GameObject> psvrStrapLeft;   // console wrist straps; unused here
  engine::Ref<engine::GameObject> psvrStrapRight;  // console wrist straps; unused here
  engine::Ref<engine::GameObject> hmd;

  /// Set when the rig starts; poll until it is set.
  static inline engine::Static<KordoCameraRig*> instance;
  /// Raised once per initialisation with the head, so that a calorie counter can be put on it.
  static inline engine::Static<engine::Event<engine::GameObject&>> onPrepareHead;
  /// Raised once per initialisation for each glove, with its hand.
  static inline engine::Static<engine::Event<engine::GameObject&, TrackerHand>> onPrepareGlove;

  ControllerState controllerState() const { return _controllerState; }
  /// Applied from the next routine step; dropped while the rig is disabled. The last one set in
  /// a frame wins.
  void controllerState(ControllerState state);

  engine::Camera* hmdCamera() const { return hmdCamera_.Get(); }
  void hmdCamera(engine::Camera* camera) { hmdCamera_ = camera; }
  /// True from the start of initialisation; "Camera rig ready" in the log marks the end.
  bool isInitialised() const { return isInitialised_; }
  void isInitialised(bool value) { isInitialised_ = value; }

  /// Paints the gloves, colour and glow, from `currentHandColours`.
  void OnSwatchChanged();

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine Initialise();
  engine::Routine UpdateComponents();
  engine::GameObject& AttachPointer(engine::Transform& anchor, const char* name, Device hand);
  void Apply(ControllerState state);

  engine::Ref<engine::Camera> hmdCamera_;
  bool isInitialised_ = false;
};

}  // namespace Vorta
