// The player's rig as the scenes build it, in a world on the virtual clock with a scripted
// headset, the input layer and the tuning values, so that the rig initialises as in the game.
#pragma once

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "scenes/rig/camera_rig_template.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/vr_fixture.h"

namespace kordo::testing {

class RigTest : public VrWorldTest {
 protected:
  using State = Vorta::KordoCameraRig::ControllerState;

  RigTest() {
    engine::CreateObject("Input").AddComponent<Vorta::InputController>();
    engine::CreateObject("Oculus").AddComponent<Vorta::InputOculus>();
    module = &engine::CreateObject("EventSystem").AddComponent<Vorta::CPUIInputModule>();
  }

  Vorta::CPUIInputModule* module = nullptr;

  /// Builds the rig with the tuning values present or not, and runs its first frame.
  Vorta::KordoCameraRig& BuildRig(bool withConstants = true) {
    if (withConstants) engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
    auto& root = world.Instantiate(&Zentri::BuildCameraRig);
    Step();
    return *root.GetComponent<Vorta::KordoCameraRig>();
  }

  static bool Active(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
  }
};

}  // namespace kordo::testing
