// The glove adjustment panel of the in-game pause menu: how to re-seat a glove, the grip angle,
// and the button that ends the adjustment.
#pragma once

#include <functional>

#include "engine/core/game_object.h"

namespace Kit {

inline constexpr const char* kGloveAdjustmentPanel = "GloveAdjustmentPanel";

/// `onDone` runs when the player presses Done.
engine::GameObject& BuildGloveAdjustmentPanel(engine::Transform* parent,
                                              std::function<void()> onDone);

}  // namespace Kit
