// Lays a string out in a box: shaping, line breaks where the language allows them (between
// words, or between most characters in Japanese), alignment, overflow and best fit. A plain
// function of the settings and the box, so it is tested without a world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/font_library.h"
#include "engine/ui/layout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  FontFamily font = FontFamily::Body;
  bool bold = false;
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Times the font's own line height.
  float lineSpacing = 1;
  /// Picks the largest size between the two at which the text fits its box.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
};

/// One glyph's quad in the box's space: x from the left edge, y up from the top edge (so below
/// the top it is negative), and its texture coordinates in the atlas.
struct GlyphQuad {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
  std::uint32_t cluster;
};

struct TextLine {
  std::uint32_t start;  // byte range of the text on this line
  std::uint32_t end;
  float x;         // where the line starts
  float width;     // without trailing spaces
  float baseline;  // y of the baseline, negative below the top
};

/// Where a caret stands before the character at `index`; one entry per character boundary.
struct CaretStop {
  std::uint32_t index;
  float x;
  int line;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  std::vector<CaretStop> carets;
  float fontSize = 0;  // the size used, after best fit
  float lineHeight = 0;
  glm::vec2 size{0};  // the extent of all lines
  /// Whether every line and character fits the box without being cut or truncated.
  bool fits = true;
};

/// Lays `text` out in a box of `box` size.
TextLayout LayoutText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                      glm::vec2 box);
/// The same into `out`, whose lists keep their storage: a label laid out again and again
/// allocates only when it grows past the longest text it has held.
void LayoutText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                glm::vec2 box, TextLayout& out);

/// The width of the widest line and the height of all lines when wrapped at `wrapWidth` (or not
/// wrapped, when it is negative).
glm::vec2 MeasureText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                      float wrapWidth);

}  // namespace engine
