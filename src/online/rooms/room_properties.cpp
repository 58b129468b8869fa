#include "online/rooms/room_properties.h"

#include <algorithm>

namespace Zentri::Multiplayer {

namespace {

template <class T>
const T* Get(const Properties& table, const std::string& key) {
  const auto it = table.find(key);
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
  const auto me = std::ranges::find(players, self, &platform::rooms::RoomPlayer::actor);
  if (me == players.end()) return -1;
  const int score = IntProperty(me->properties, "s");
  int position = 0;
  for (auto it = players.begin(); it != players.end(); ++it) {
    const int other = IntProperty(it->properties, "s");
    if (other > score || (other == score && it < me)) ++position;
  }
  return position;
}

}  // namespace Zentri::Multiplayer
