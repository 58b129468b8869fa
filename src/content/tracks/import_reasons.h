// Why a song of the player's could not be added, in the player's language: the few sentences the
// menus show, whatever the tool or file underneath said (the log keeps that).
#pragma once

#include <string>
#include <string_view>

namespace Zentri::WorkoutDefinition::ImportReasons {

std::string Kind();
std::string Missing();
std::string Unreadable();
std::string NoBeat();
std::string Busy();
std::string NoTools();
std::string NotStored();

/// An outside tool that could not be started, with the setting that names it: the player's
/// set-up is to fix, not the song.
std::string ToolMissing(std::string_view setting);
/// The title over such a reason, and whether a reason is one: the menus show it apart.
std::string ToolMissingTitle();
bool IsToolMissing(const std::string& reason);

}  // namespace Zentri::WorkoutDefinition::ImportReasons
