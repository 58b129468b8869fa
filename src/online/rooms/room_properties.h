// Reading a room's or a player's properties as the game stores them. A property that a peer set
// to another type than the game writes reads as absent, so a bad peer cannot confuse a rule.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace Zentri::Multiplayer
