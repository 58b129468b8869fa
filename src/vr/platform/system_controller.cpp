/*
 * Publishes a fixed answer instead of detecting hardware: an OculusQuest with Touch controllers.
 */
#include "vr/platform/system_controller.h"

namespace Vorta {

const char* HMDDeviceName(HMDDevice device) {
  switch (device) {
    case HMDDevice::None:
      return "None";
    case HMDDevice::OpenVR:
      return "OpenVR";
    case HMDDevice::Oculus:
      return "Oculus";
    case HMDDevice::WindowsMR:
      return "WindowsMR";
    case HMDDevice::PSVR:
      return "PSVR";
    case HMDDevice::PicoNeo:
      return "PicoNeo";
    case HMDDevice::OculusQuest:
      return "OculusQuest";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new enumerator lacks a name.
  return "Unknown";
}

void SystemController::Start() {
  instance = this;
  activeDevice = HMDDevice::OculusQuest;
  inputDeviceFamily = InputDeviceFamily::Touch;
}

}  // namespace Vorta
