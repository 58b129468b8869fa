// What the two back ends over the VR runtime share: they install themselves whenever they are
// enabled, and vibrate each hand with one pulse at a time, dropping requests for a busy hand.
#pragma once

#include "engine/core/routine.h"
#include "platform/vr/vr_runtime.h"
#include "vr/input/input_device.h"

namespace Vorta {

class RuntimeInputDevice : public InputDevice {
 public:
  /// A pulse is running on that hand.
  bool leftHaptic = false;
  bool rightHaptic = false;

  /// LHand, RHand or Hand; a request for a busy hand (for Hand: either hand) is dropped, and
  /// other devices are ignored.
  void TriggerHapticPulse(Device device, float length, float strength) override;
  /// The pulse: vibration on at `strength`, held for whole frames until at least `length`
  /// seconds of frame time have passed, then off, and the hand is free again.
  engine::Routine DoHapticVibration(Device device, float length, float strength);

  void OnEnable() override { Install(); }

 protected:
  /// The runtime of the world, or none.
  static platform::VrRuntime* Runtime();
};

}  // namespace Vorta
