/*
 * Turns the design's colours and angles into the numbers the menus draw with. Colours written in
 * sRGB become linear once, when the shared Theme is built, and Packed takes linear values back to
 * sRGB bytes. Type sizes are kept as degrees of view and become canvas units when FontSize is
 * asked, so control heights follow from them too. DeskScale skips the angles and returns its sizes
 * directly.
 */
#include "scenes/kit/theme.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Kit {

namespace {

// The sRGB curve is a straight line near black and a power above it: byte 0x80 is 0.502 and comes
// out as about 0.216.
float ToLinear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

glm::vec4 Colour(std::uint32_t srgb, float alpha) {
  const auto channel = [srgb](int shift) {
    return ToLinear(static_cast<float>((srgb >> shift) & 0xFF) / 255.0f);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

// Clamping keeps each channel within its own byte, as a value above 1 would spill into its
// neighbour. Alpha has no curve, so Packed(Colour(0xF0A63A)) is 0xF0A63AFF.
std::uint32_t Packed(glm::vec4 linear) {
  const auto channel = [](float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint32_t>(std::lround(s * 255));
  };
  const auto alpha =
      static_cast<std::uint32_t>(std::lround(std::clamp(linear.a, 0.0f, 1.0f) * 255));
  return channel(linear.r) << 24 | channel(linear.g) << 16 | channel(linear.b) << 8 | alpha;
}

// Half the angle on each side of the line of sight, hence the two halvings: 1.4 degrees at 2
// metres is about 48.9 units of a millimetre.
float UnitsForDegrees(float degrees, float distance, float metresPerUnit) {
  return 2 * distance * std::tan(degrees * kRadiansPerDegree / 2) / metresPerUnit;
}

float DegreesForUnits(float units, float distance, float metresPerUnit) {
  return 2 * std::atan(units * metresPerUnit / (2 * distance)) / kRadiansPerDegree;
}

Theme::Theme() {
  palette = {
      .backdrop = Colour(0x141312),
      .panel = Colour(0x1E1C1B),
      .raised = Colour(0x2C2927),
      .raisedHover = Colour(0x3A3633),
      .line = Colour(0x4A4542),
      .text = Colour(0xFFFFFF),
      .mutedText = Colour(0xA8A29C),
      .accent = Colour(0xF0A63A),
      .accentHover = Colour(0xFFBE5C),
      .onAccent = Colour(0x1A1410),
      // Red against blue stays apart for the common kinds of colour blindness; the second pair,
      // orange against deep blue, for every kind.
      .leftHand = Colour(0xE8434F),
      .rightHand = Colour(0x3B8CFF),
      .leftHandColourBlind = Colour(0xE69F00),
      .rightHandColourBlind = Colour(0x0072B2),
  };
}

const Theme& Theme::Current() {
  static const Theme theme;
  return theme;
}

float Theme::FontSize(TextRole role) const {
  switch (role) {
    case TextRole::Caption:
      return UnitsForDegrees(type.caption);
    case TextRole::Body:
      return UnitsForDegrees(type.body);
    case TextRole::Headline:
      return UnitsForDegrees(type.headline);
    case TextRole::Display:
      return UnitsForDegrees(type.display);
    case TextRole::Title:
      return UnitsForDegrees(type.title);
  }
  // Reached only by a value outside the enum, which is sized as body text.
  return UnitsForDegrees(type.body);
}

float DeskScale::FontSize(TextRole role) const {
  switch (role) {
    case TextRole::Caption:
      return caption;
    case TextRole::Body:
      return body;
    case TextRole::Headline:
      return headline;
    case TextRole::Display:
    case TextRole::Title:
      return display;
  }
  return body;
}

engine::FontFamily Theme::Font(TextRole role) const {
  return role == TextRole::Caption || role == TextRole::Body ? bodyFont : displayFont;
}

glm::vec4 Theme::TextColour(TextRole role) const {
  return role == TextRole::Caption ? palette.mutedText : palette.text;
}

float Theme::ControlHeight() const {
  // Body text of about 48.9 units gives a control 108 units high.
  return std::round(FontSize(TextRole::Body) * 2.2f);
}

engine::ColorBlock Theme::Tints(glm::vec4 base, glm::vec4 hover) const {
  // The tints multiply the graphic's own colour: the graphic carries `base`, and each state's
  // tint is the ratio that brings it to its look.
  const auto ratio = [base](glm::vec4 target) {
    // A base channel of 0.2 and a target of 0.3 give a tint of 1.5. The floor of 1e-4 keeps a
    // black channel from dividing by zero, and alpha is passed on as it is, not as a ratio.
    return glm::vec4(glm::vec3(target) / glm::max(glm::vec3(base), glm::vec3(1e-4f)), target.a);
  };
  engine::ColorBlock block;
  block.normalColor = glm::vec4(1);
  block.highlightedColor = ratio(hover);
  block.selectedColor = glm::vec4(1);
  block.pressedColor = ratio(glm::vec4(glm::vec3(base) * 0.6f, 1));
  block.disabledColor = glm::vec4(0.55f, 0.55f, 0.55f, 0.45f);
  block.colorMultiplier = 1;
  return block;
}

}  // namespace Kit
