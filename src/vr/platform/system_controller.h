// States which headset the game runs on and which controller family the player holds. Start-up
// and the per-headset scene switches wait for it; punch recognition, scoring and calorie counts
// choose their per-family handling from the family.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Vorta {

enum class HMDDevice {
  None = 0,
  OpenVR = 1,
  Oculus = 2,
  WindowsMR = 3,
  PSVR = 4,
  PicoNeo = 5,
  OculusQuest = 6,
};

enum class InputDeviceFamily {
  Undefined = 0,
  Vive = 1,
  Touch = 2,
  WMR = 3,
  SantaCruz = 4,
  PSVR = 5
};

/// The enum's name, e.g. "OculusQuest".
const char* HMDDeviceName(HMDDevice device);

class SystemController : public engine::Component {
 public:
  /// Set when the component starts; null before.
  static inline engine::Static<SystemController*> instance;
  static inline engine::Static<InputDeviceFamily> inputDeviceFamily{InputDeviceFamily::Undefined};

  /// None until the component starts; fixed for the run afterwards.
  HMDDevice activeDevice = HMDDevice::None;

  void Start() override;
};

}  // namespace Vorta
