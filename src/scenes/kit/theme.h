// The one look of every menu: a boutique boxing gym, dark, warm and confident. Panels take their
// colours, type sizes, spacing and fonts from here and nowhere else.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/ui/font_library.h"
#include "engine/ui/selectable.h"

namespace Kit {

/// A colour written as the designers give it (0xRRGGBB, sRGB), turned linear for the renderer.
glm::vec4 Colour(std::uint32_t srgb, float alpha = 1);
/// The other way: a linear colour as 0xRRGGBBAA in sRGB, as textures are written.
std::uint32_t Packed(glm::vec4 linear);

/// Menus stand this far from the player, and one canvas unit is this long in the world.
inline constexpr float kMenuDistance = 2.0f;
inline constexpr float kMetresPerUnit = 0.001f;

/// The canvas units that span `degrees` of view at `distance` metres.
float UnitsForDegrees(float degrees, float distance = kMenuDistance,
                      float metresPerUnit = kMetresPerUnit);
/// The degrees of view that `units` span at `distance`: what a player sees of a size.
float DegreesForUnits(float units, float distance = kMenuDistance,
                      float metresPerUnit = kMetresPerUnit);

struct Palette {
  glm::vec4 backdrop;  // behind everything on a panel
  glm::vec4 panel;     // the panel's face
  glm::vec4 raised;    // tiles, rows and secondary buttons on the panel
  glm::vec4 raisedHover;
  glm::vec4 line;       // dividers, tracks of sliders and bars
  glm::vec4 text;       // white type
  glm::vec4 mutedText;  // captions, hints, disabled labels
  glm::vec4 accent;     // the one accent: primary buttons, fills, the selected tab
  glm::vec4 accentHover;
  glm::vec4 onAccent;  // type on the accent
  glm::vec4 leftHand;  // the hand colours mean hands and nothing else
  glm::vec4 rightHand;
  glm::vec4 leftHandColourBlind;
  glm::vec4 rightHandColourBlind;
};

/// Type sizes by their angle at the menu distance, so text is as legible wherever a panel is
/// scaled to; the smallest spans more than one degree.
struct TypeScale {
  float caption = 1.1f;
  float body = 1.4f;
  float headline = 2.0f;
  float display = 3.0f;
  float title = 5.5f;  // the game's name on the home panel
};

struct Spacing {
  float tight = 8;
  float normal = 16;
  float loose = 28;
  float panelPadding = 40;
};

struct Radii {
  float control = 14;
  float panel = 28;
};

enum class TextRole { Caption, Body, Headline, Display, Title };

/// The desktop tools' sizes, in window pixels: a window is read from half a metre with a mouse
/// in hand, so its type is smaller and its controls closer together than a menu's.
struct DeskScale {
  float caption = 13;
  float body = 15;
  float headline = 19;
  float display = 24;
  float controlHeight = 30;
  float gap = 8;
  float padding = 14;
  float radius = 6;

  float FontSize(TextRole role) const;
};

class Theme {
 public:
  static const Theme& Current();

  Palette palette;
  TypeScale type;
  Spacing spacing;
  Radii radii;
  DeskScale desk;
  /// Body text in the sans face, headings in the condensed display face; Japanese falls back
  /// in the font library by itself.
  engine::FontFamily bodyFont = engine::FontFamily::Body;
  engine::FontFamily displayFont = engine::FontFamily::Display;

  /// The font size in canvas units for a role.
  float FontSize(TextRole role) const;
  engine::FontFamily Font(TextRole role) const;
  glm::vec4 TextColour(TextRole role) const;
  /// Heights of controls, tall enough for their label and an easy laser target.
  float ControlHeight() const;

  /// The three states' tints over a graphic of `base`: hover lifts it, press sinks it,
  /// disabled fades it.
  engine::ColorBlock Tints(glm::vec4 base, glm::vec4 hover) const;
  engine::ColorBlock PrimaryTints() const { return Tints(palette.accent, palette.accentHover); }
  engine::ColorBlock SecondaryTints() const { return Tints(palette.raised, palette.raisedHover); }

  Theme();
};

}  // namespace Kit
