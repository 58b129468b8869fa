/*
 * Reads the toggle key first and then, while clamped, copies this object's pose onto the recording
 * camera, so a press takes effect in the same frame.
 */
#include "vr/cameras/hmd_clamp.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/base_input.h"
#include "platform/window/input_state.h"

namespace Vorta {

void HMDClamp::Update() {
  const auto* constants = *Zentri::Constants::instance;
  const auto* keys = engine::BaseInput::State();
  if (constants && constants->videoFlythrough && keys && keys->Pressed(platform::Key::Num0)) {
    isClamped = !isClamped;
  }
  if (!isClamped) return;
  // Searched by name only while the reference is empty; if nothing is found, the next clamped
  // frame tries again.
  if (!recordingCamera) {
    if (auto* object = engine::World::Current().Find(kRecordingCameraName)) {
      recordingCamera = engine::Ref<engine::Camera>(object->GetComponent<engine::Camera>());
    }
  }
  if (auto* camera = recordingCamera.Get()) {
    camera->transform.SetPositionAndRotation(transform.Position(), transform.Rotation());
  }
}

}  // namespace Vorta
