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

/// The size of a class tile in canvas units.
inline constexpr glm::vec2 kClassTileSize{440, 310};

/// Pressing `button` makes the class of `view` current and opens the environment panel.
void StartsClass(engine::Button& button, Zentri::Kordo::UI::WorkoutButton& view);

/// A tile's title that shrinks to stay on its one line, never below the caption's size.
void KeepOnOneLine(engine::Text& title);

/// A tile in the next cell of `grid`.
Zentri::Kordo::UI::WorkoutButton& BuildClassTile(const Panel& grid);

/// The size of a class's row of best results, as wide as four class tiles.
inline constexpr glm::vec2 kClassInfoTileSize{1784, 196};

/// A class with the player's best finished hit rate in each kind of move, in the next cell of
/// `grid`; pressing it starts the class as a class tile does.
Zentri::Kordo::UI::WorkoutButton& BuildClassInfoTile(const Panel& grid);

}  // namespace Kit
