// Where a player standing at rest has their head and hands: the body that the scripted runtime
// starts with and that the desktop stand-in wears until something moves it.
#pragma once

#include "platform/vr/pose.h"
#include "platform/vr/vr_controls.h"

namespace platform {

/// The head at `eyeHeight` above the origin, turned by `yawDegrees` and `pitchDegrees`.
Pose StandingHead(float eyeHeight, float yawDegrees = 0, float pitchDegrees = 0);

/// A fist in guard in front of the chest of a player of that eye height who faces `yawDegrees`:
/// a little to its side, below the chin, knuckles forward.
Pose GuardGrip(VrHand hand, float eyeHeight, float yawDegrees = 0);

/// A pointing ray from `from` to `target`; forward along `from`'s forward when they meet.
Pose AimAt(glm::vec3 from, glm::vec3 target, const Pose& fallback);

}  // namespace platform
