/*
 * Plain functions over room names and player lists, with no state of their own. The ranking hands
 * back pointers into the caller's vector, so its result must not outlive that vector or any change
 * to its size.
 */
#include "ui/multiplayer/multiplayer_rules.h"

#include <algorithm>
#include <cmath>

#include "online/rooms/room_properties.h"

namespace Zentri::Multiplayer {

namespace {

constexpr std::size_t kHostNameShown = 12;

/// Cuts at a character boundary, so a name in any script stays whole letters.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < text.size() && n < count; ++n) {
    // Takes one lead byte and then its UTF-8 continuation bytes, which all have the form 10xxxxxx.
    // An "é" is two bytes but counts as one character.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

}  // namespace

std::string RoomDisplayName(const std::string& roomName, const std::string& workout) {
  // The size test comes first so that the index of the dash is valid. Room "Hi-Fi-Ann" with
  // workout "Hi-Fi" gives "Hi-Fi" over "Ann"; without the workout, the code below gives "Hi" over
  // "Fi".
  if (!workout.empty() && roomName.size() > workout.size() && roomName.starts_with(workout) &&
      roomName[workout.size()] == '-') {
    return workout + "\n" + FirstCharacters(roomName.substr(workout.size() + 1), kHostNameShown);
  }
  const auto dash = roomName.find('-');
  if (dash == std::string::npos) return roomName;
  auto host = roomName.substr(dash + 1);
  if (const auto next = host.find('-'); next != std::string::npos) host.resize(next);
  return roomName.substr(0, dash) + "\n" + FirstCharacters(host, kHostNameShown);
}

std::string MinutesText(float seconds) {
  // 61 seconds read "2m"; zero and negative durations read "0m".
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds) / 60.0f))) + "m";
}

bool CanStartMatch(const std::vector<platform::rooms::RoomPlayer>& players, bool selfReady) {
  if (players.size() < 2 || !selfReady) return false;
  return std::ranges::all_of(players,
                             [](const auto& p) { return BoolProperty(p.properties, "isReady"); });
}

std::vector<RankedPlayer> RankPlayers(const std::vector<platform::rooms::RoomPlayer>& players,
                                      bool liveSession, platform::rooms::Actor master) {
  std::vector<const platform::rooms::RoomPlayer*> sorted;
  for (const auto& player : players) {
    if (!(liveSession && player.actor == master)) sorted.push_back(&player);
  }
  // Equal scores keep the room's order, so a tie does not flicker from frame to frame.
  std::ranges::sort(sorted, [&players](const auto* a, const auto* b) {
    const int sa = IntProperty(a->properties, "s");
    const int sb = IntProperty(b->properties, "s");
    // All the pointers lead into one vector, so subtracting its start gives each player's index.
    return sa != sb ? sa > sb : a - players.data() < b - players.data();
  });
  std::vector<RankedPlayer> ranked;
  // The rank is taken from the size before the entry is added, so ties still get ranks of their
  // own: scores 50, 50, 30 rank 1, 2, 3.
  for (const auto* player : sorted) ranked.push_back({static_cast<int>(ranked.size()) + 1, player});
  return ranked;
}

}  // namespace Zentri::Multiplayer
