// The class tile that the browser and the class list are built of: a raised card that is one
// button, with the class's name, its trainer's monogram and line, its minutes and a NEW flag.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class WorkoutButton;
}

namespace Kit {

/// The size of a class tile in canvas units.
inline constexpr glm::vec2 kClassTileSize{380, 232};

/// The text of `key` in the current language, or `english` before the table is loaded.
std::string MenuText(std::string_view key, std::string_view english);

/// A tile below `parent`; clicking it makes its class current and opens the environment panel.
Zentri::Kordo::UI::WorkoutButton& BuildClassTile(engine::Transform& parent);

}  // namespace Kit
