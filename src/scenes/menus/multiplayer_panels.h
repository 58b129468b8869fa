// The multiplayer panels of the main menu: the rooms panel (classes to host, rooms to join) and
// the room lobby; and the scoreboard that ranks the players of a class, in front of the ring.
#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Kit {

class Panel;

inline constexpr const char* kMultiplayerPanel = "Panel_MULTIPLAYER";
inline constexpr const char* kMultiplayerRoomPanel = "Panel_MULTIPLAYER_ROOM";

void BuildMultiplayerPanel(engine::Transform* menu);
void BuildMultiplayerRoomPanel(engine::Transform* menu);
/// A world-space board beside the ring that shows itself during a class in a room.
void BuildMultiplayerScoreBoard();
/// The room's ranking in a results panel: `section` shows only after a class in a room.
void BuildRoomRanking(const Panel& results, const Panel& section, float width);
/// The home panel's way into the rooms pulses and beckons while rooms are open.
void MarkRoomsOpen(engine::Button& button);

}  // namespace Kit

namespace Kit {

inline constexpr const char* kArcadeServerPanel = "ArcadeServerPanel";

/// The scoreboard machine's table of the best arcade scores.
void BuildArcadeServerPanel(engine::Transform* menu);
/// A headset's arcade panel: the waiting notice, the name keyboard and the start of a turn.
void BuildArcadeClientPanel(engine::Transform* menu);
/// The arcade's server, discovery and client, loaded only under their switches.
void BuildArcadeScene();

}  // namespace Kit
