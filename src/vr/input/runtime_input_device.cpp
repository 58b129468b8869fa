/*
 * Runs haptic pulses as routines, one per hand. TriggerHapticPulse claims a hand by its flag and
 * DoHapticVibration releases it at the end. The runtime is looked up at each switch, so with none
 * a pulse still counts its time and frees its hand.
 */
#include "vr/input/runtime_input_device.h"

#include "engine/core/world.h"
#include "vr/platform/vr_host.h"

namespace Vorta {
namespace {

void SetVibration(Device device, float amplitude, double duration) {
  auto* runtime = VrHost::Current();
  if (!runtime) return;
  if (Bits(device) & Bits(Device::LHand)) {
    runtime->Vibrate(platform::VrHand::Left, amplitude, duration, 0);
  }
  if (Bits(device) & Bits(Device::RHand)) {
    runtime->Vibrate(platform::VrHand::Right, amplitude, duration, 0);
  }
}

}  // namespace

platform::VrRuntime* RuntimeInputDevice::Runtime() {
  return VrHost::Current();
}

void RuntimeInputDevice::TriggerHapticPulse(Device device, float length, float strength) {
  switch (device) {
    case Device::LHand:
      if (leftHaptic) return;
      // Claimed before the routine starts, so a second request in the same frame is already
      // dropped.
      leftHaptic = true;
      StartRoutine(DoHapticVibration(Device::LHand, length, strength));
      return;
    case Device::RHand:
      if (rightHaptic) return;
      rightHaptic = true;
      StartRoutine(DoHapticVibration(Device::RHand, length, strength));
      return;
    case Device::Hand:
      if (leftHaptic || rightHaptic) return;
      leftHaptic = rightHaptic = true;
      StartRoutine(DoHapticVibration(Device::LHand, length, strength));
      StartRoutine(DoHapticVibration(Device::RHand, length, strength));
      return;
    default:
      return;
  }
}

engine::Routine RuntimeInputDevice::DoHapticVibration(Device device, float length, float strength) {
  // The runtime is told the length too, so a pulse whose routine ends early still stops.
  SetVibration(device, strength, length);
  double elapsed = 0;
  // With a length of 0.1 and frames of 0.04 seconds, this waits three frames and ends at 0.12. A
  // length of zero or less waits for none.
  while (elapsed < length) {
    co_await engine::NextFrame();
    elapsed += engine::Time().deltaTime;
  }
  SetVibration(device, 0, 0);
  if (Bits(device) & Bits(Device::LHand)) leftHaptic = false;
  if (Bits(device) & Bits(Device::RHand)) rightHaptic = false;
}

}  // namespace Vorta
