// Every short sound of the menus and the game is named by one of these ids; scenes and code hold
// the numbers, so they never change.
#pragma once

#include <string_view>

namespace Zentri::SoundEffects {

enum class SoundEffectId : int {
  Kordo_LockerRoomTalk = 0,
  Kordo_LockerRoomDoor = 1,
  Kordo_LockerRoomGym = 2,
  Kordo_LockerRoomLocker = 3,
  Kordo_LockerRoomMusic = 4,
  Kordo_LockerRoomTone = 5,
  Kordo_LockerRoomStairs = 6,
  Kordo_UIMenuAppear = 7,
  Kordo_UIRollOver = 8,
  Kordo_UIMenuTransision = 9,
  Kordo_UISelectGeneric = 10,
  Kordo_UISelectMain = 11,
  Kordo_UISelectHome = 12,
  Kordo_UISelectBack = 13,
  Kordo_UISelectPlay = 14,
  Kordo_UIDrag = 15,
  Kordo_UIAddTrack = 16,
  Kordo_UIDeleteTrack = 17,
  Kordo_UINavigateForward = 18,
  Kordo_UINavigateBackward = 19,
  Kordo_InGameHitLight = 20,
  Kordo_InGameHitMeduim = 21,
  Kordo_InGameHitHard = 22,
  Kordo_InGameMultiplierUp = 23,
  Kordo_InGameStreakUp = 24,
  Kordo_InGameStreakLost = 25,
  Kordo_InGameDodgeDuck = 26,
  Kordo_InGameBlock = 27,
  Kordo_InGameMiss = 28,
  Kordo_InGameSwtichStance = 29,
  Kordo_InGameLeaderboardUp = 30,
  Kordo_InGameLeaderboardDown = 31,
  Kordo_InGameTooEarly = 32,
  Kordo_InGameWorkoutComplete = 33,
  Kordo_UI_MenuStart = 34,
  Kordo_SceneChange = 35,
};

inline constexpr int kSoundEffectIdCount = 36;

/// The id's name as written above ("Kordo_UIRollOver"); the number as text for a value outside
/// the list.
std::string ToString(SoundEffectId id);

}  // namespace Zentri::SoundEffects
