// "Panel_SETTINGS", reached from the home panel: the volumes, the language, the audio latency,
// the player's height and weight, the cue switches and recentring the room. Every control
// applies at once and is kept in the current profile.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Kit {

inline constexpr const char* kSettingsPanel = "Panel_SETTINGS";

engine::GameObject& BuildSettingsPanel(engine::Transform* parent);

}  // namespace Kit
