// The one place where the runtime's space becomes the engine's. The runtime speaks metres in a
// right-handed space with y up and -z forward; the engine's is left-handed with z forward. Turning
// one into the other mirrors z: positions negate z, rotations negate their x and y parts. Fields of
// view keep their angles, since left, right, up and down are the same in both.
#pragma once

#include <openxr/openxr.h>

#include "platform/vr/pose.h"

namespace platform::xr {

Pose FromXr(const XrPosef& pose);

}  // namespace platform::xr
