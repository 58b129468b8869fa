// "Panel_SETTINGS", reached from the home panel: the volumes, the language, the audio latency,
// the player's height and weight, the cue switches and recentring the room. Every control
// applies at once and is kept in the current profile.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Kit {

inline constexpr const char* kSettingsPanel = "Panel_SETTINGS";

/// The body data a boxer who has just been made is asked for before the menu goes on.
inline constexpr const char* kFirstRunPanel = "Panel_FIRSTRUN";
engine::GameObject& BuildFirstRunPanel(engine::Transform* parent);

engine::GameObject& BuildSettingsPanel(engine::Transform* parent);

}  // namespace Kit
