// Draws what each eye of a headset sees into the images its runtime lends for the frame, and
// mirrors the left eye in the window, so that someone beside the player sees what they see.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "platform/vr/vr_runtime.h"

namespace kordo {

/// Draws the frame begun last for every lent image and ends it. The main camera stands in for
/// each eye in turn and goes back to the head after. With nothing lent the frame ends undrawn.
void DrawEyesAndEndFrame(platform::VrRuntime& runtime, engine::Renderer& renderer,
                         glm::ivec2 windowPixels);

}  // namespace kordo
