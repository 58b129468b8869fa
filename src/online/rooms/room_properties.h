// Reading a room's or a player's properties as the game stores them. A property that a peer set
// to another type than the game writes reads as absent, so a bad peer cannot confuse a rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room_messages.h"

namespace Zentri::Multiplayer {

using platform::rooms::Properties;

int IntProperty(const Properties& table, const std::string& key, int fallback = 0);
float FloatProperty(const Properties& table, const std::string& key, float fallback = 0);
bool BoolProperty(const Properties& table, const std::string& key);
std::string TextProperty(const Properties& table, const std::string& key);
/// The bytes of a property, or null when it holds none.
const platform::rooms::Bytes* BytesProperty(const Properties& table, const std::string& key);
/// The seat property of seat `index`: "playerSlot" and the number.
std::string SeatKey(int index);
/// Where player `self` stands when the players are ordered by score ("s"), highest first and
/// equal scores in the room's order: 0 for the leader, -1 when the player is not among them.
int ScorePosition(const std::vector<platform::rooms::RoomPlayer>& players,
                  platform::rooms::Actor self);

/// Where `self` stands when the players are ordered by their live score ("s"), highest first:
/// 0 for the leader; -1 when `self` is not among them. Equal scores keep the room's order.
int ScorePosition(const std::vector<platform::rooms::RoomPlayer>& players,
                  platform::rooms::Actor self);

}  // namespace Zentri::Multiplayer
