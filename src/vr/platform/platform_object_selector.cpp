/*
 * Waits in a routine until the headset kind is known, then goes through the list once and applies
 * each entry's flag, start state and name.
 */
#include "vr/platform/platform_object_selector.h"

#include "engine/core/world.h"
#include "platform/log/log.h"
#include "vr/platform/system_controller.h"

namespace Vorta {

void PlatformObjectSelector::Start() {
  StartRoutine(Choose());
}

engine::Routine PlatformObjectSelector::Choose() {
  co_await engine::Until([] { return *SystemController::instance != nullptr; });
  // None means the kind is not known yet. The pointer is tested again on each check, as the
  // controller may go away while this waits.
  co_await engine::Until([] {
    return *SystemController::instance &&
           SystemController::instance->activeDevice != HMDDevice::None;
  });
  const HMDDevice device = SystemController::instance->activeDevice;
  platform::Log::Info("Platform object selector choosing {}", HMDDeviceName(device));

  for (const auto& selection : platformSelections) {
    auto* object = selection.uiPanel.Get();
    if (!object) continue;
    // A headset without a branch below keeps the default flag: for PicoNeo, an entry with only
    // showInPSVR set is removed.
    bool stays = selection.showInDefault;
    if (device == HMDDevice::OculusQuest) {
      stays = selection.showInSantaCruz;
    } else if (device == HMDDevice::PSVR) {
      stays = selection.showInPSVR;
      platform::Log::Info("{}{}", stays ? "PSVR show " : "PSVR hide ", object->name);
    }
    if (!stays) {
      object->SetActive(false);
      engine::Destroy(*object);
      continue;
    }
    // Applied to kept objects too, so an entry can keep an object in the scene but inactive.
    object->SetActive(selection.startActive);
    if (!selection.renameTo.empty()) object->name = selection.renameTo;
  }
}

}  // namespace Vorta
