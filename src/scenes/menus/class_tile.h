// The class tile that the browser and the class list are built of: the kit's tile with the
// trainer's picture, the class's name and trainer, its minutes, the player's best hit rate in
// it and a NEW badge. Pressing it makes the class current and opens the environment panel.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace Zentri::Kordo::UI {
class WorkoutButton;
}

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kit {

class Panel;

/// Gives a label, or a button's label, the text of `key` and keeps it in the player's language.
engine::Text& Keep(engine::Text& label, const std::string& key, const std::string& english);
engine::Button& Keep(engine::Button& button, const std::string& key, const std::string& english);
/// The same for a panel's title.
void KeepTitle(const Panel& panel, const std::string& key, const std::string& english);

/// The size of a class tile in canvas units.
inline constexpr glm::vec2 kClassTileSize{440, 310};

/// A tile in the next cell of `grid`.
Zentri::Kordo::UI::WorkoutButton& BuildClassTile(const Panel& grid);

}  // namespace Kit
