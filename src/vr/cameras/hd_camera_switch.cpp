/*
 * Runs once at start: in either desktop mode the object is left as it is, otherwise `smoothFollow`
 * decides.
 */
#include "vr/cameras/hd_camera_switch.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"

namespace Vorta {

void HDCameraSwitch::Start() {
  const auto* constants = *Zentri::Constants::instance;
  if (!constants) return;
  if (constants->hdDesktopCamera || constants->workoutEditor) return;
  gameObject.SetActive(constants->smoothFollow);
}

}  // namespace Vorta
