// Where the game's fist sits on a hand that the runtime tracks by its grip pose. The runtime's
// grip is the hand's own: its origin in the middle of the closed fingers, its -z (once in the
// engine's space, +z) running from the little finger to the thumb, its -y towards the knuckles.
// The game's hand anchor faces where the knuckles punch, up along the thumb, with its origin a
// little ahead of the fist where the profile's glove offsets expect a controller's ring; with the
// profile's default offsets and grip angle, the glove then sits on the fist, knuckles forward.
//
// Every interaction profile defines the grip the same way, so one fit serves them all.
#pragma once

#include "platform/vr/pose.h"

namespace platform::xr {

/// The anchor for a grip pose given in the engine's space.
Pose FistFromGrip(const Pose& grip);

}  // namespace platform::xr
