// For filming: on the headset's object, the "0" key (with the flythrough switch on) clamps the
// recording camera to the player's eyes and frees it again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace Vorta {

class HMDClamp : public engine::Component {
 public:
  /// The object whose camera is clamped while filming.
  static constexpr const char* kRecordingCameraName = "RecordingCameraBack";

  bool isClamped = false;
  engine::Ref<engine::Camera> recordingCamera;

  void Update() override;
};

}  // namespace Vorta
