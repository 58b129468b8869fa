// The glove adjustment panel of the in-game pause menu: how to re-seat a glove, the grip angle,
// and the button that ends the adjustment. The settings' gloves section shows the same controls.
#pragma once

#include <functional>

#include "engine/core/game_object.h"

namespace engine {
class Button;
}  // namespace engine

namespace Kit {

class Panel;

inline constexpr const char* kGloveAdjustmentPanel = "GloveAdjustmentPanel";

/// `onDone` runs when the player presses Done.
engine::GameObject& BuildGloveAdjustmentPanel(engine::Transform* parent,
                                              std::function<void()> onDone);

/// What the adjustment shows while it lasts, added to `column`: how to re-seat a glove, the grip
/// angle that tilts both, the way out by Back, and the Done button, returned for its caller to
/// wire.
engine::Button& GloveAdjustmentControls(const Panel& column);

}  // namespace Kit
