// Why a song of the player's could not be added, in the player's language: the few sentences the
// menus show, whatever the tool or file underneath said (the log keeps that).
#pragma once

#include <string>

namespace Zentri::WorkoutDefinition::ImportReasons {

std::string Kind();
std::string Missing();
std::string Unreadable();
std::string NoBeat();
std::string Busy();
std::string NoTools();
std::string NotStored();

}  // namespace Zentri::WorkoutDefinition::ImportReasons
