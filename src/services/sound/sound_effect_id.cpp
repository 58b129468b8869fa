/*
 * Turns an effect id into text by using its number as an index into a fixed name table.
 */
#include "services/sound/sound_effect_id.h"

#include <array>
#include <string>

namespace Zentri::SoundEffects {
namespace {

// The order must follow the enum's numbers: "Kordo_UIRollOver" stands at index 8 because its id is
// 8. Too many names fail to compile, but too few leave empty names at the end, and swapped names
// go unnoticed.
constexpr std::array<std::string_view, kSoundEffectIdCount> kNames = {
    "Kordo_LockerRoomTalk",      "Kordo_LockerRoomDoor",
    "Kordo_LockerRoomGym",       "Kordo_LockerRoomLocker",
    "Kordo_LockerRoomMusic",     "Kordo_LockerRoomTone",
    "Kordo_LockerRoomStairs",    "Kordo_UIMenuAppear",
    "Kordo_UIRollOver",          "Kordo_UIMenuTransision",
    "Kordo_UISelectGeneric",     "Kordo_UISelectMain",
    "Kordo_UISelectHome",        "Kordo_UISelectBack",
    "Kordo_UISelectPlay",        "Kordo_UIDrag",
    "Kordo_UIAddTrack",          "Kordo_UIDeleteTrack",
    "Kordo_UINavigateForward",   "Kordo_UINavigateBackward",
    "Kordo_InGameHitLight",      "Kordo_InGameHitMeduim",
    "Kordo_InGameHitHard",       "Kordo_InGameMultiplierUp",
    "Kordo_InGameStreakUp",      "Kordo_InGameStreakLost",
    "Kordo_InGameDodgeDuck",     "Kordo_InGameBlock",
    "Kordo_InGameMiss",          "Kordo_InGameSwtichStance",
    "Kordo_InGameLeaderboardUp", "Kordo_InGameLeaderboardDown",
    "Kordo_InGameTooEarly",      "Kordo_InGameWorkoutComplete",
    "Kordo_UI_MenuStart",        "Kordo_SceneChange",
};

}  // namespace

std::string ToString(SoundEffectId id) {
  const auto index = static_cast<int>(id);
  // An enum with int beneath it can hold any int, so the range is checked before indexing; 36
  // comes back as "36".
  if (index < 0 || index >= kSoundEffectIdCount) return std::to_string(index);
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

}  // namespace Zentri::SoundEffects
