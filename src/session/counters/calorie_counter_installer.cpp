/*
 * Equips tracked devices by two routes, the rig's prepare events and a direct look at a rig that
 * is already initialised. Both end in Equip, whose check keeps a device reached twice at one
 * counter.
 */
#include "session/counters/calorie_counter_installer.h"

#include "session/counters/controller_calorie_counter.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

void CalorieCounterInstaller::Equip(engine::GameObject& device, bool isHmd) {
  if (device.GetComponent<ControllerCalorieCounter>()) return;
  device.AddComponent<ControllerCalorieCounter>().isHmd = isHmd;
}

void CalorieCounterInstaller::Start() {
  // Subscribed before the early return below, so a rig that isn't ready yet still reaches Equip
  // through its events.
  Vorta::KordoCameraRig::onPrepareHead->Add(*this,
                                            [](engine::GameObject& head) { Equip(head, true); });
  Vorta::KordoCameraRig::onPrepareGlove->Add(
      *this, [](engine::GameObject& glove, Vorta::TrackerHand) { Equip(glove, false); });
  auto* rig = *Vorta::KordoCameraRig::instance;
  if (!rig || !rig->isInitialised()) return;
  if (auto* head = rig->hmd.Get()) Equip(*head, true);
  if (auto* glove = rig->boxingGloveLeft.Get()) Equip(*glove, false);
  if (auto* glove = rig->boxingGloveRight.Get()) Equip(*glove, false);
}

}  // namespace Zentri
