/*
 * Converts runtime poses by mirroring z; an all-zero quaternion normalises to the identity
 * rotation.
 */
#include "platform/vr/openxr/xr_space.h"

namespace platform::xr {

Pose FromXr(const XrPosef& pose) {
  const XrQuaternionf& q = pose.orientation;
  const XrVector3f& p = pose.position;
  return {{p.x, p.y, -p.z}, glm::normalize(glm::quat(q.w, -q.x, -q.y, q.z))};
}

}  // namespace platform::xr
