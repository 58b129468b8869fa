// The main menu's panel of the player's own classes: the playlists on the left; on the right the
// selected playlist's songs and actions, or in their place the track picker or the file browser
// while a song is being chosen.
#pragma once

#include "engine/core/game_object.h"

namespace Kit {

inline constexpr const char* kPlaylistPanel = "Panel_MYCLASSES";

/// Builds the panel below the menu's root.
engine::GameObject& BuildPlaylistPanel(engine::Transform* menu);

}  // namespace Kit
