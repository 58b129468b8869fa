// The multiplayer panels of the main menu: the rooms panel (classes to host, rooms to join) and
// the room lobby; and the scoreboard that ranks the players of a class, in front of the ring.
#pragma once

namespace engine {
class Transform;
}

namespace Kit {

inline constexpr const char* kMultiplayerPanel = "Panel_MULTIPLAYER";
inline constexpr const char* kMultiplayerRoomPanel = "Panel_MULTIPLAYER_ROOM";

void BuildMultiplayerPanel(engine::Transform* menu);
void BuildMultiplayerRoomPanel(engine::Transform* menu);
/// A world-space board that shows itself during a class in a room and in its results.
void BuildMultiplayerScoreBoard();

}  // namespace Kit

namespace Kit {

inline constexpr const char* kArcadeServerPanel = "ArcadeServerPanel";

/// The scoreboard machine's table of the best arcade scores.
void BuildArcadeServerPanel(engine::Transform* menu);
/// The arcade's server, discovery and client, loaded only under their switches.
void BuildArcadeScene();

}  // namespace Kit
