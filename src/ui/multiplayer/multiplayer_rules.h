// The rules the multiplayer panels apply, apart from any panel: how a room's name reads, when
// a match may start, and how the players of a class rank.
#pragma once

#include <string>
#include <vector>

#include "platform/rooms/room_messages.h"

namespace Zentri::Multiplayer {

/// A host's room is named after the workout, "-", and the host's profile name: the workout, then
/// on the next line at most 12 characters of the name. The room's workout property tells where
/// the workout's name ends, so a workout with "-" in its name reads right; without it the name
/// is split at its first "-". A name without "-" reads whole.
std::string RoomDisplayName(const std::string& roomName, const std::string& workout = {});

/// A duration in minutes, rounded up, with "m": "24m".
std::string MinutesText(float seconds);

/// The match may start when more than one player is in the room and every one of them, the
/// local player included, is ready.
bool CanStartMatch(const std::vector<platform::rooms::RoomPlayer>& players, bool selfReady);

struct RankedPlayer {
  int rank = 0;
  const platform::rooms::RoomPlayer* player = nullptr;
};

/// The players by score ("s"), highest first, ranked from 1. In a live session the master
/// client hosts and is not ranked.
std::vector<RankedPlayer> RankPlayers(const std::vector<platform::rooms::RoomPlayer>& players,
                                      bool liveSession, platform::rooms::Actor master);

}  // namespace Zentri::Multiplayer
