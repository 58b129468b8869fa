// The generic XR back end over named input buttons and axes ("Fire1", "Vorta_Button0", ...).
// It answers only Back and the index trigger. The triggers are read from their analog axes at
// the end of each frame, so their edges show during the next frame's updates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "vr/input/input_device.h"

namespace Vorta {

/// The engine's named controls, as the input settings of the app define them.
class NamedInput {
 public:
  virtual ~NamedInput() = default;
  virtual bool GetButton(std::string_view name) const = 0;
  virtual bool GetButtonDown(std::string_view name) const = 0;
  virtual bool GetButtonUp(std::string_view name) const = 0;
  virtual float GetAxis(std::string_view name) const = 0;
};

class InputXR : public InputDevice {
 public:
  /// The named controls of the run; with none, every named control reads as released.
  static inline engine::Static<const NamedInput*> namedInput;

  /// The buttons whose presses are logged.
  std::vector<std::string> inputlist = DefaultInputList();
  std::string buttonRTrigger = "Vorta_Button15";
  std::string buttonLTrigger = "Vorta_Button14";
  std::string buttonRBack = "Vorta_Button6";
  std::string buttonLBack = "Vorta_Button6";
  std::string buttonA = "Vorta_Button0";
  bool primaryIndexPressed = false;
  bool secondaryIndexPressed = false;
  bool primaryIndexReleased = false;
  bool secondaryIndexReleased = false;
  bool primaryIndexState = false;
  bool secondaryIndexState = false;

  bool GetDown(Button virtualMask, Device controllerMask) override;
  bool GetUp(Button virtualMask, Device controllerMask) override;
  bool Get(Button virtualMask, Device controllerMask) override;
  glm::vec2 Get(Axis2D, Device) override { return glm::vec2(0); }
  /// An impulse on each named hand's XR device; this build's runtime reaches none.
  void TriggerHapticPulse(Device, float, float) override {}

  /// "Fire1", "Fire2", "Vorta_Button0" to "Vorta_Button17".
  static std::vector<std::string> DefaultInputList();

  /// Installs itself once InputController exists, then reads the triggers after every frame.
  void Start() override;

 private:
  enum class Kind { Down, Up, Held };
  bool Query(Kind kind, Button virtualMask, Device controllerMask) const;
  bool Named(Kind kind, const std::string& name) const;
  engine::Routine InstallWhenReady();
  engine::Routine ReadEachFrame();
  void EndOfFramePass();
};

}  // namespace Vorta
