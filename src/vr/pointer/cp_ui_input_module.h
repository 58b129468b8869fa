// Turns the active hand's laser into the toolkit's pointer events: the ray is cast through the
// event system's raycasters, the trigger of the active hand is the left button and the right
// thumbstick scrolls; enter and exit, press, click, drag and drop follow the pointer module's
// rules, with a drag beginning once the ray has turned a small angle from the press.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/ui/input_module.h"
#include "vr/input/input_types.h"
#include "vr/pointer/cp_ui_pointer_event_data.h"

namespace Vorta {

class UIRaycaster;

class CPUIInputModule : public engine::PointerInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  /// Where the ray starts and where it points; the active laser pointer sets it every frame.
  engine::Ref<engine::Transform> rayTransform;
  /// The module works only with one hand or tracked remote active.
  Device activeController = Device::None;
  bool useRightStickScroll = true;
  float rightStickDeadZone = 0.15f;
  /// The focussed canvas, as its raycaster keeps it.
  engine::Ref<UIRaycaster> activeGraphicRaycaster;
  /// Degrees the ray must turn after a press before a drag begins.
  float angleDragThreshold = 1;
  bool allowActivationOnMobileDevice = false;
  engine::Ray worldSpaceRay;
  /// The trigger was held at the last tick.
  bool keyPressed = false;
  /// The trigger went down with the hand inside a room button, which the press is for, or while
  /// a screen fade still covered the view, when the player could not see what they pointed at;
  /// the panels take no press until it comes up.
  bool pressOnRoomButton = false;

  static inline engine::Static<CPUIInputModule*> instance;

  InputMode inputMode() const { return InputMode::Mouse; }

  /// Whether `hand`'s laser, shown since an earlier frame, rests on a panel.
  bool PointsAtPanel(Device hand) const;
  /// `hand`'s trigger went to something in the room (a glove taken off its hand to re-seat it):
  /// the panels take no press from it until it comes up, and a press it already began clicks
  /// nothing.
  void TakeTrigger(Device hand);

  void Process() override;
  bool IsModuleSupported() override { return true; }
  /// Never asks to lead; the event system picks among the supported modules.
  bool ShouldActivateModule() override { return false; }
  void DeactivateModule() override;
  void ActivateModule() override;

  /// Whether the ray has turned past `angleDragThreshold` since the press.
  bool ShouldStartDrag(const engine::PointerEventData& pointerEvent) const;
  /// The right thumbstick, each axis inside the dead zone read as 0.
  glm::vec2 GetExtraScrollDelta() const;
  engine::FramePressState GetGazeButtonState();

  void Start() override;

 protected:
  void ProcessDrag(engine::PointerEventData& pointerEvent) override;
  virtual engine::MouseState& GetGazePointerData();

 private:
  bool GetPointerData(int id, VRPointerEventData*& data, bool create);
  void ProcessMouseEvent(engine::MouseState& state);
  void ClearVrSelection();

  std::map<int, std::unique_ptr<VRPointerEventData>> m_VRRayPointerData;
  /// The hand whose trigger something in the room holds, or none.
  Device takenTrigger_ = Device::None;
  /// The hand whose ray was cast last, and the frame since which it has been.
  Device rayHand_ = Device::None;
  std::int64_t rayHandSince_ = 0;
};

}  // namespace Vorta
