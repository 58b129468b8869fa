// Back ends of the console headset and the PC runtime, which this build does not drive: every
// query is false or zero and neither installs itself. The console one keeps its button table.
#pragma once

#include <array>

#include "engine/core/routine.h"
#include "vr/input/input_device.h"

namespace Vorta {

class InputPSVR : public InputDevice {
 public:
  /// The console motion controller's button ids.
  struct MoveButton {
    static constexpr int ButtonTrigger = 2;
    static constexpr int ButtonMove = 4;
    static constexpr int ButtonStart = 8;
    static constexpr int ButtonTriangle = 16;
    static constexpr int ButtonO = 32;
    static constexpr int ButtonX = 64;
    static constexpr int ButtonSquare = 128;
  };

  std::array<int, 2> buttonState{};
  std::array<int, 2> lastButtonState{};
  bool leftHaptic = false;
  bool rightHaptic = false;

  bool GetDown(Button, Device) override { return false; }
  bool GetUp(Button, Device) override { return false; }
  bool Get(Button, Device) override { return false; }
  glm::vec2 Get(Axis2D, Device) override { return glm::vec2(0); }
  /// Only logs "Haptic for hand " and the device's name.
  void TriggerHapticPulse(Device device, float length, float strength) override;

  /// The controller's id for a button; 0 for one it lacks.
  static int MapVirtualButtonToButtonId(Button button);
  /// Waits `length` seconds, then frees that hand.
  engine::Routine Vibrate(bool right, float length);
};

class InputSteamVR : public InputDevice {
 public:
  bool GetDown(Button, Device) override { return false; }
  bool GetUp(Button, Device) override { return false; }
  bool Get(Button, Device) override { return false; }
  glm::vec2 Get(Axis2D, Device) override { return glm::vec2(0); }
  void TriggerHapticPulse(Device, float, float) override {}
};

}  // namespace Vorta
