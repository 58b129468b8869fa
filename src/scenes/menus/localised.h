// The text a menu shows for a key, in the player's language: asked of the string table when it
// is there, else the English text the panel holds. `Localised` reads it once; `Keep` gives a
// label its text and keeps it in the player's language as the language changes.
#pragma once

#include <string>
#include <string_view>

#include "services/localisation/localisation_manager.h"

namespace engine {
class Button;
class Component;
class Text;
}  // namespace engine

namespace Kit {

class Panel;

/// The text for `key` in the current language, once; `english` while the table is not loaded.
inline std::string Localised(std::string_view key, const std::string& english) {
  if (auto* table = *Zentri::Localisation::LocalisationManager::instance) {
    return table->GetLocalisedString(key, english, "MainMenu");
  }
  return english;
}

/// Gives a label, or a button's label, the text of `key` and keeps it in the player's language.
engine::Text& Keep(engine::Text& label, const std::string& key, const std::string& english);
engine::Button& Keep(engine::Button& button, const std::string& key, const std::string& english);
/// The same for a panel's title.
void KeepTitle(const Panel& panel, const std::string& key, const std::string& english);
/// The same for the label of the setting row that holds `control` (a slider, a switch).
void KeepRow(const engine::Component& control, const std::string& key, const std::string& english);

}  // namespace Kit
