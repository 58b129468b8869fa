// What the desktop body sees coming: the punch cues in flight, each with the punch it asks for,
// its hand, where it will be on its beat in the rig's tracking space, how it moves and how soon.
#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "vr/input/desktop_body.h"

namespace kordo {

/// The punch cues flying at the player now, from whichever factory sent them; `space` is the
/// rig's tracking space (the world when null). Cues already met or missed are left out; one held
/// still waits where it stands.
std::vector<Zentri::DesktopBody::Coming> ComingCues(const engine::Transform* space);

/// The rig's tracking space, when there is a rig with eyes.
const engine::Transform* TrackingSpace();

/// Whether the rig shows the gloves: the body keys move head and fists only then.
bool GlovesOut();

}  // namespace kordo
