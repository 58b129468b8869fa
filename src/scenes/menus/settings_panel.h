// "Panel_SETTINGS", reached from the home panel: a list of sections (sound, cue colours, play,
// body, language, graphics, gloves), each opening its own view in the list's place, with
// recentring the room and OK below. Every control applies at once and is kept in the current
// profile; OK or Back in a section goes back to the list, and on the list leaves the panel.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Kit {

inline constexpr const char* kSettingsPanel = "Panel_SETTINGS";

/// The body data a boxer who has just been made is asked for before the menu goes on.
inline constexpr const char* kFirstRunPanel = "Panel_FIRSTRUN";
engine::GameObject& BuildFirstRunPanel(engine::Transform* parent);

/// Where the settings panel stands: in the lobby's menu, or over the pause menu during a
/// session, where the language (which fades the whole view) is left for the lobby.
enum class SettingsPlace { Lobby, PauseMenu };

/// `leave` is what OK does on the list of sections; by default the menu goes back a panel.
engine::GameObject& BuildSettingsPanel(engine::Transform* parent,
                                       SettingsPlace place = SettingsPlace::Lobby,
                                       std::function<void()> leave = {});

/// Back while a section of the settings panel shows: the panel goes back to its list, or a glove
/// adjustment that is open there ends, and true says Back was taken. False when the menu's Back
/// should go on as it does elsewhere.
bool SettingsTakeBack(engine::GameObject& menu);

}  // namespace Kit
