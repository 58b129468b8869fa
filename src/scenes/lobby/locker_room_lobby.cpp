/*
 * Claims `current` for the first instance that wakes, clears it only when that instance is
 * destroyed, and answers workout switches with a warning.
 */
#include "scenes/lobby/locker_room_lobby.h"

#include "platform/log/log.h"

namespace Zentri {

void LockerRoomLobby::Awake() {
  if (!*current) current = this;
}

void LockerRoomLobby::OnDestroy() {
  if (*current == this) current = nullptr;
}

void LockerRoomLobby::SwitchToWorkoutEnvironment() {
  platform::Log::Warning(
      "No workout environment can be loaded yet (asked for {}); the player "
      "stays in the locker room",
      selectedEnvironment);
}

}  // namespace Zentri
