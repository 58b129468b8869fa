// The widgets of the desktop editors: a screen-space canvas worked with the mouse, and panels,
// labels, buttons, fields and toggles sized in pixels, in the game's theme colours (charcoal,
// white type, the one accent). A layout is made of rows and columns; a panel says what it holds.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Zentri::EditorKit {

/// Pixel sizes of the editors' type and controls.
inline constexpr float kCaption = 13;
inline constexpr float kBody = 15;
inline constexpr float kHeading = 19;
inline constexpr float kTitle = 24;
inline constexpr float kControlHeight = 30;
inline constexpr float kGap = 8;
inline constexpr float kPad = 14;

enum class Style { Primary, Secondary, Quiet };

/// A screen-space canvas over the whole window, hit by the mouse; higher orders draw on top.
engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder);

/// An empty rectangle under `parent`, spanning the anchors, inset by the offsets (pixels).
engine::GameObject& Area(const std::string& name, engine::GameObject& parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 offsetMin = {0, 0},
                         glm::vec2 offsetMax = {0, 0});
/// A rectangle painted in a colour, with rounded corners.
engine::Image& Paint(engine::GameObject& object, glm::vec4 colour, float radius = 0);
/// A child laid out by its parent's row or column: fixed size, or flexible where 0.
engine::GameObject& Slot(const std::string& name, engine::GameObject& parent, glm::vec2 size,
                         glm::vec2 flexible = {0, 0});

/// Children side by side, or one above the other, with a gap and padding.
engine::GameObject& Row(const std::string& name, engine::GameObject& parent, float gap = kGap,
                        float padding = 0);
engine::GameObject& Column(const std::string& name, engine::GameObject& parent, float gap = kGap,
                           float padding = 0);

engine::Text& Label(engine::GameObject& parent, const std::string& text, float size = kBody,
                    glm::vec4 colour = glm::vec4(-1));
/// A label of its own laid-out width (0: as wide as its text).
engine::Text& RowLabel(engine::GameObject& row, const std::string& text, float width = 0,
                       float size = kBody, glm::vec4 colour = glm::vec4(-1));
engine::Button& Button(engine::GameObject& parent, const std::string& name,
                       const std::string& label, Style style = Style::Secondary, float width = 0);
engine::InputField& Field(
    engine::GameObject& parent, const std::string& name, float width,
    engine::InputField::ContentType type = engine::InputField::ContentType::Standard);
/// A toggle as wide as its label (at least `minWidth`), with a square slot named "Icon" before
/// the label when `iconWidth` is given; in a group, one of the group's is on at a time.
engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name,
                       const std::string& label, float minWidth,
                       engine::ToggleGroup* group = nullptr, float iconWidth = 0);

/// The theme's colours, for what the widgets do not paint themselves.
glm::vec4 Backdrop();
glm::vec4 PanelColour();
glm::vec4 Raised();
glm::vec4 Line();
glm::vec4 TextColour();
glm::vec4 Muted();
glm::vec4 Accent();
glm::vec4 OnAccent();
glm::vec4 LeftHand();
glm::vec4 RightHand();
/// A colour as 0xRRGGBBAA in sRGB, as textures are written.
std::uint32_t Packed(glm::vec4 linear);

}  // namespace Zentri::EditorKit
