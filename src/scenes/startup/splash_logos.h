// The marks the loading view opens with, drawn by code: the glove in its ring, and the target
// on the beat. Each fades up out of the dark and away again through FadeAnimController.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Zentri {

/// Lays the logo's colour over its fade: the canvas group follows the animator's fade states,
/// from clear to full as "FadeInColour" plays and back as "FadeOutColour" does.
class LogoColourFade : public engine::Component {
 public:
  void LateUpdate() override;
};

/// Builds the slide show below `parent` (a canvas), its logos hidden until their turn.
engine::GameObject& BuildSplashLogos(engine::Transform& parent);

}  // namespace Zentri
