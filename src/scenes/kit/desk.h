// The kit at a desk: the menus' widgets for a desktop window worked with the mouse and keys. A
// screen-space canvas, sizes in window pixels from the theme's desk scale, and the theme's own
// colours, fonts, tints and disabled look. A layout is made of rows and columns; a panel says
// what it holds. Texts handed to it are already in the player's language.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Kit {
class Pager;
}

namespace Kit::Desk {

/// The theme's desk sizes and colours.
const DeskScale& Scale();
const Palette& Colours();
/// The panel's colour without its see-through, for a window that nothing stands behind.
glm::vec4 Face();

/// A screen-space canvas over the whole window; higher orders draw on top. It is hit by the mouse
/// unless `clickable` is false, for an overlay that reads the keys or the mouse itself.
engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder, bool clickable = true);

/// An empty rectangle under `parent`, spanning the anchors, inset by the offsets (pixels).
engine::GameObject& Area(const std::string& name, engine::GameObject& parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 offsetMin = {0, 0},
                         glm::vec2 offsetMax = {0, 0});
/// A rectangle painted in a colour, with rounded corners.
engine::Image& Paint(engine::GameObject& object, glm::vec4 colour, float radius = 0);
/// A child laid out by its parent's row or column: fixed size, or flexible where 0.
engine::GameObject& Slot(const std::string& name, engine::GameObject& parent, glm::vec2 size,
                         glm::vec2 flexible = {0, 0});

/// Children side by side, or one above the other, with a gap (the scale's by default) and
/// padding.
engine::GameObject& Row(const std::string& name, engine::GameObject& parent, float gap = -1,
                        float padding = 0);
engine::GameObject& Column(const std::string& name, engine::GameObject& parent, float gap = -1,
                           float padding = 0);

/// A label in the role's face and size; the role's colour unless one is given.
engine::Text& Label(engine::GameObject& parent, const std::string& text,
                    TextRole role = TextRole::Body, glm::vec4 colour = glm::vec4(-1));
/// A label of its own laid-out width in a row (0: as wide as its text).
engine::Text& RowLabel(engine::GameObject& row, const std::string& text, float width = 0,
                       TextRole role = TextRole::Body, glm::vec4 colour = glm::vec4(-1));
/// A button as wide as its label (at least `width`); a quiet one is a toolbar's. Its label mutes
/// while it cannot be used.
engine::Button& Button(engine::GameObject& parent, const std::string& name,
                       const std::string& label, ButtonStyle style = ButtonStyle::Secondary,
                       float width = 0);
/// A row of a list: a button across the list's width, its text on the left.
engine::Button& ListRow(engine::GameObject& list, const std::string& name, const std::string& text);
/// The label of a button, a list row or a toggle.
engine::Text* LabelOf(engine::GameObject& control);
/// A text field, `width` wide (0: the width its row leaves).
engine::InputField& Field(
    engine::GameObject& parent, const std::string& name, float width,
    engine::InputField::ContentType type = engine::InputField::ContentType::Standard);
/// A toggle as wide as its label (at least `minWidth`), with a square slot named "Icon" before
/// the label when `iconWidth` is given; in a group, one of the group's is on at a time.
engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name,
                       const std::string& label, float minWidth,
                       engine::ToggleGroup* group = nullptr, float iconWidth = 0);
/// "<", the "page/pages" label and ">" in `row`, turning the pages of `pager`.
void PagerControls(engine::GameObject& row, Pager& pager);

}  // namespace Kit::Desk
