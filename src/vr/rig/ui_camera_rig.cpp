/*
 * Publishes a plain rig through `instance`; the last one started wins.
 */
#include "vr/rig/ui_camera_rig.h"

namespace Vorta {

void UICameraRig::Start() {
  instance = this;
}

}  // namespace Vorta
