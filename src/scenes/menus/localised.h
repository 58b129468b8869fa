// The text a menu shows for a key, in the player's language: asked of the string table when it
// is there, else the English text the panel holds.
#pragma once

#include <string>
#include <string_view>

#include "services/localisation/localisation_manager.h"

namespace Kit {

inline std::string Localised(std::string_view key, const std::string& english) {
  if (auto* table = *Zentri::Localisation::LocalisationManager::instance) {
    return table->GetLocalisedString(key, english);
  }
  return english;
}

}  // namespace Kit
