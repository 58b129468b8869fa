// How the game finds its room service: the application id and version it speaks with, and the
// loopback service it runs inside itself when no room server is set.
#pragma once

#include <string>

namespace Zentri::Multiplayer {

/// The game's id on the room service; the `roomAppId` setting overrides it.
inline constexpr const char* kDefaultRoomAppId = "7d3e91b4-60f2-4c8a-8e15-2b9c47a0f63d";
inline constexpr const char* kRoomAppVersion = "1.1";

}  // namespace Zentri::Multiplayer
