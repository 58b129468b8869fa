/*
 * Reads typed values out of property tables through one shared lookup, and ranks players by the
 * score read that way. Nothing here changes a table.
 */
#include "online/rooms/room_properties.h"

#include <algorithm>

namespace Zentri::Multiplayer {

namespace {

template <class T>
const T* Get(const Properties& table, const std::string& key) {
  const auto it = table.find(key);
  // Null for a missing key and for another stored type alike; there is no conversion. A score
  // stored as the float 5 makes IntProperty return its fallback.
  return it == table.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int IntProperty(const Properties& table, const std::string& key, int fallback) {
  const auto* value = Get<std::int32_t>(table, key);
  return value ? *value : fallback;
}

float FloatProperty(const Properties& table, const std::string& key, float fallback) {
  const auto* value = Get<float>(table, key);
  return value ? *value : fallback;
}

bool BoolProperty(const Properties& table, const std::string& key) {
  const auto* value = Get<bool>(table, key);
  return value && *value;
}

std::string TextProperty(const Properties& table, const std::string& key) {
  const auto* value = Get<std::string>(table, key);
  return value ? *value : std::string();
}

const platform::rooms::Bytes* BytesProperty(const Properties& table, const std::string& key) {
  return Get<platform::rooms::Bytes>(table, key);
}

std::string SeatKey(int index) {
  return "playerSlot" + std::to_string(index);
}

int ScorePosition(const std::vector<platform::rooms::RoomPlayer>& players,
                  platform::rooms::Actor self) {
  const auto it = std::find_if(players.begin(), players.end(),
                               [self](const auto& player) { return player.actor == self; });
  if (it == players.end()) return -1;
  const int score = IntProperty(it->properties, "s");
  int ahead = 0;
  for (auto other = players.begin(); other != players.end(); ++other) {
    const int theirs = IntProperty(other->properties, "s");
    // An equal score counts as ahead only if it comes earlier in the list, so no two players share
    // a position. With 30, 50, 30 the positions are 1, 0 and 2. A missing score counts as 0.
    if (theirs > score || (theirs == score && other < it)) ++ahead;
  }
  return ahead;
}

}  // namespace Zentri::Multiplayer
