/*
 * Turns a string into positioned glyph quads, lines and caret stops. Both measuring and laying out
 * shape the text once, paragraph by paragraph, at the font library's base size, then wrap the
 * shaped pieces. Trying another font size therefore only divides the width limit by the new scale
 * and wraps again. Shaped paragraphs and lines sit in a per-thread scratch that the next call
 * overwrites, so no reference to them may outlive a call. Text offsets are bytes, and widths stay
 * in base pixels until multiplied by the scale.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

/// A stretch of a paragraph between two places where a line may break, in base pixels.
struct Piece {
  // Half-open range into the paragraph's glyphs; `start` and `end` are the matching bytes in the
  // whole text.
  std::size_t firstGlyph, endGlyph;
  std::uint32_t start, end;
  // Includes `trailing`. A word of 30 with a space of 5 after it has width 35 and needs only 30 to
  // fit.
  float width;
  float trailing;  // of the spaces at its end, which hang past the line's edge
};

// The text between two newlines, the newline itself excluded. An empty one still holds a single
// empty piece.
struct Paragraph {
  std::uint32_t start, end;
  std::vector<ShapedGlyph> glyphs;
  std::vector<Piece> pieces;
};

// One wrapped line. Its glyph range still covers the spaces at its end, though they are left out
// of `width` when the line breaks after them.
struct LineRange {
  std::size_t paragraph;
  std::size_t firstGlyph, endGlyph;
  std::uint32_t start, end;
  float width;
};

// One iterator per thread, because it carries the text and position it is working on; set its text
// before each use.
icu::BreakIterator& LineBreaker() {
  static thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    return made;
  }();
  return *breaker;
}

/// What laying out keeps from one text to the next: a label laid out again each second (a
/// clock, a counter) allocates nothing once it has held its longest text.
struct Scratch {
  std::vector<Paragraph> paragraphs;  // the first `count` are the text's; the rest keep storage
  std::size_t count = 0;
  std::vector<std::uint32_t> breaks;
  std::vector<LineRange> lines;
};

// Measuring and laying out share this one scratch, so neither may run on the same thread between
// another call's shaping and its last use of the lines.
Scratch& KeptScratch() {
  static thread_local Scratch scratch;
  return scratch;
}

/// Byte offsets, from the paragraph's start, where a new line may begin, into `out`. The
/// breaker reads the UTF-8 in place, so its boundaries are byte offsets already.
void BreakOpportunities(std::string_view paragraph, std::vector<std::uint32_t>& out) {
  out.clear();
  UErrorCode status = U_ZERO_ERROR;
  UText text = UTEXT_INITIALIZER;
  // The UText points at the paragraph's bytes without copying them, so they must stay alive while
  // the breaker walks.
  utext_openUTF8(&text, paragraph.data(), static_cast<std::int64_t>(paragraph.size()), &status);
  auto& breaker = LineBreaker();
  breaker.setText(&text, status);
  if (U_SUCCESS(status)) {
    for (std::int32_t p = breaker.first(); p != icu::BreakIterator::DONE; p = breaker.next()) {
      // The first boundary is 0, the paragraph's own start, where no break is needed.
      if (p > 0) out.push_back(static_cast<std::uint32_t>(p));
    }
  }
  utext_close(&text);
  // Closes the list at the paragraph's end in every case: an empty paragraph gets just 0, and if
  // ICU fails the whole paragraph becomes one piece.
  if (out.empty() || out.back() != paragraph.size()) {
    out.push_back(static_cast<std::uint32_t>(paragraph.size()));
  }
}

bool IsSpaceAt(const std::string& text, std::uint32_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || c == '\t') return true;
  // `compare` stops at the string's end, so fewer than three bytes left simply do not match.
  return text.compare(at, 3, "\xE3\x80\x80") == 0;  // ideographic space
}

/// Shapes each paragraph of `text` and finds its pieces, into the scratch's paragraphs.
void ShapeParagraphs(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                     Scratch& scratch) {
  scratch.count = 0;
  std::uint32_t start = 0;
  while (true) {
    auto end = static_cast<std::uint32_t>(text.find('\n', start));
    // Both sides are narrowed to 32 bits; comparing the narrowed `end` with a 64-bit npos would
    // never match.
    if (end == static_cast<std::uint32_t>(std::string::npos)) {
      end = static_cast<std::uint32_t>(text.size());
    }
    if (scratch.count == scratch.paragraphs.size()) scratch.paragraphs.emplace_back();
    Paragraph& p = scratch.paragraphs[scratch.count++];
    p.start = start;
    p.end = end;
    p.pieces.clear();
    const std::string_view line(text.data() + start, end - start);
    fonts.Shape(line, settings.font, settings.bold, p.glyphs);
    // Clusters arrive counted from the paragraph's start. In "ab\ncd" the c comes as 0 and becomes
    // 3.
    for (auto& g : p.glyphs) g.cluster += start;
    std::size_t glyph = 0;
    std::uint32_t pieceStart = start;
    BreakOpportunities(line, scratch.breaks);
    for (std::uint32_t breakAt : scratch.breaks) {
      breakAt += start;
      Piece piece{glyph, glyph, pieceStart, breakAt, 0, 0};
      // `glyph` carries on from piece to piece, which relies on clusters not decreasing. A
      // ligature goes whole to the piece its cluster starts in.
      while (glyph < p.glyphs.size() && p.glyphs[glyph].cluster < breakAt) {
        const auto& g = p.glyphs[glyph++];
        piece.width += g.advance;
        // Any other glyph resets the sum, so only the unbroken run of spaces at the end remains.
        piece.trailing = IsSpaceAt(text, g.cluster) ? piece.trailing + g.advance : 0;
      }
      piece.endGlyph = glyph;
      p.pieces.push_back(piece);
      pieceStart = breakAt;
    }
    // A newline as the last character does not stop here: "a\n" goes round once more with start 2
    // and yields an empty last paragraph. An empty text yields one empty paragraph.
    if (end >= text.size()) break;
    start = end + 1;
  }
}

/// Fills lines greedily; a piece too wide for a line of its own is cut between characters.
void Wrap(const Scratch& scratch, float maxWidth, bool wrap, bool& cutWord,
          std::vector<LineRange>& lines) {
  lines.clear();
  cutWord = false;
  for (std::size_t pi = 0; pi < scratch.count; ++pi) {
    const Paragraph& p = scratch.paragraphs[pi];
    LineRange line{pi, 0, 0, p.start, p.start, 0};
    float full = 0;  // with trailing spaces
    bool empty = true;
    auto finish = [&](std::uint32_t end) {
      line.end = end;
      lines.push_back(line);
    };
    for (const Piece& piece : p.pieces) {
      const float visible = piece.width - piece.trailing;
      // Only the visible part has to fit. With 35 used and a limit of 50, a piece of width 20 with
      // 5 trailing stays (35 + 15 = 50), while one of 20 without spaces moves to the next line.
      if (wrap && !empty && full + visible > maxWidth) {
        finish(piece.start);
        line = {pi, piece.firstGlyph, piece.firstGlyph, piece.start, piece.start, 0};
        full = 0;
        empty = true;
      }
      // The step above has already ended a line that held something, so an overlong piece starts
      // on its own line.
      if (wrap && empty && visible > maxWidth) {
        for (std::size_t g = piece.firstGlyph; g < piece.endGlyph; ++g) {
          const ShapedGlyph& glyph = p.glyphs[g];
          // `!empty` puts at least one glyph on each line, even one wider than the limit. At a
          // limit of 25, glyphs of 10 go two to a line.
          if (!empty && full + glyph.advance > maxWidth) {
            cutWord = true;
            finish(glyph.cluster);
            line = {pi, g, g, glyph.cluster, glyph.cluster, 0};
            full = 0;
          }
          full += glyph.advance;
          line.endGlyph = g + 1;
          line.width = full;
          empty = false;
        }
        line.width = full - piece.trailing;
        // The last part of a cut piece stays open, so the next piece may follow it on the same
        // line.
        continue;
      }
      if (empty) line.firstGlyph = piece.firstGlyph;
      line.endGlyph = piece.endGlyph;
      line.width = full + visible;
      full += piece.width;
      empty = false;
    }
    // Each paragraph ends with a line, even an empty one, so the list is never empty and
    // MeasureText can subtract one from its size.
    finish(p.end);
  }
}

}  // namespace

glm::vec2 MeasureText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                      float wrapWidth) {
  const float scale = settings.fontSize / FontLibrary::kBaseSize;
  auto& scratch = KeptScratch();
  ShapeParagraphs(fonts, text, settings, scratch);
  bool cut = false;
  auto& lines = scratch.lines;
  // The limit is converted to base pixels: at scale 0.5, a width of 100 holds 200 of them.
  Wrap(scratch, wrapWidth / scale, wrapWidth >= 0, cut, lines);
  const LineMetrics m = fonts.Metrics(settings.font, settings.bold);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, line.width);
  const float height = m.ascender - m.descender +
                       static_cast<float>(lines.size() - 1) * m.height * settings.lineSpacing;
  return glm::vec2(width, height) * scale;
}

TextLayout LayoutText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                      glm::vec2 box) {
  TextLayout out;
  LayoutText(fonts, text, settings, box, out);
  return out;
}

// Shapes once, settles the size, wraps at that size, drops lines that do not fit, then places
// glyphs line by line. Every field of `out` is replaced, whatever it held before.
void LayoutText(FontLibrary& fonts, const std::string& text, const TextSettings& settings,
                glm::vec2 box, TextLayout& out) {
  auto& scratch = KeptScratch();
  ShapeParagraphs(fonts, text, settings, scratch);
  const LineMetrics m = fonts.Metrics(settings.font, settings.bold);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float step = m.height * settings.lineSpacing;
  auto blockHeight = [&](std::size_t count) {
    // Zero needs its own case, since `count - 1` is unsigned and would wrap round to a huge
    // number.
    return count == 0 ? 0.0f : m.ascender - m.descender + static_cast<float>(count - 1) * step;
  };
  // Leaves its wrapping in `lines`. The 0.01 absorbs float rounding, so text exactly as large as
  // the box still fits. Without wrapping nothing is cut, but the widest line is still checked.
  auto fitsAt = [&](float size, std::vector<LineRange>& lines) {
    const float scale = size / FontLibrary::kBaseSize;
    bool cut = false;
    Wrap(scratch, box.x / scale, wrap, cut, lines);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return !cut && widest * scale <= box.x + 0.01f &&
           blockHeight(lines.size()) * scale <= box.y + 0.01f;
  };

  auto& lines = scratch.lines;
  float size = settings.fontSize;
  bool fits = false;
  if (settings.bestFit) {
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    int best = low;
    // Binary search over whole sizes, assuming that whatever fits at one size fits at smaller
    // ones. From 10 to 40 with 27 the largest that fits, it tries 25, 33, 29, 27 and 28. If none
    // fits, the smallest is used.
    while (low <= high) {
      const int mid = (low + high) / 2;
      if (fitsAt(static_cast<float>(mid), lines)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  // Needed after the search too: its last try may have been another size (28 above), and `lines`
  // would hold that size's breaks.
  fits = fitsAt(size, lines);

  out.quads.clear();
  out.lines.clear();
  out.carets.clear();
  out.size = glm::vec2(0);
  const float scale = size / FontLibrary::kBaseSize;
  out.fontSize = size;
  out.lineHeight = step * scale;
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    // Whole lines go from the bottom up; a box lower than a single line keeps none.
    std::size_t keep = lines.size();
    while (keep > 0 && blockHeight(keep) * scale > box.y + 0.01f) --keep;
    if (keep < lines.size()) fits = false;
    lines.resize(keep);
  }
  out.fits = fits;

  const float height = blockHeight(lines.size()) * scale;
  // Y grows upwards from 0 at the box's top. A box of 100 with 40 of text at a share of 0.5 gives
  // -30; text of 120 gives 10 and spills over both edges.
  const float top = -(box.y - height) * AlignmentOnAxis(settings.alignment, 1);
  const float alignX = AlignmentOnAxis(settings.alignment, 0);
  const Texture& atlas = fonts.Atlas();
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const LineRange& range = lines[li];
    const Paragraph& p = scratch.paragraphs[range.paragraph];
    const float width = range.width * scale;
    const float x = (box.x - width) * alignX;
    const float baseline = top - (m.ascender + static_cast<float>(li) * step) * scale;
    out.lines.push_back({range.start, range.end, x, width, baseline});
    out.size.x = std::max(out.size.x, width);
    float pen = 0;
    // A value no cluster has, so each line's first glyph gets a caret stop. Further glyphs of the
    // same cluster, such as combining marks, add none.
    std::uint32_t lastCluster = ~0u;
    for (std::size_t g = range.firstGlyph; g < range.endGlyph; ++g) {
      const ShapedGlyph& glyph = p.glyphs[g];
      if (glyph.cluster != lastCluster) {
        out.carets.push_back({glyph.cluster, x + pen * scale, static_cast<int>(li)});
        lastCluster = glyph.cluster;
      }
      const AtlasGlyph& a = fonts.Glyph(glyph.face, glyph.glyph);
      // A glyph without a bitmap, such as a space, gets no quad but still moves the pen.
      if (a.width > 0) {
        const glm::vec2 origin(pen + glyph.xOffset + static_cast<float>(a.left),
                               glyph.yOffset + static_cast<float>(a.top - a.height));
        const glm::vec2 min = origin * scale + glm::vec2(x, baseline);
        const glm::vec2 extent = glm::vec2(a.width, a.height) * scale;
        // The atlas keeps its top row first; a v of 1 is that top row.
        const auto w = static_cast<float>(atlas.Width());
        const auto h = static_cast<float>(atlas.Height());
        // With an atlas 100 high, a glyph 20 high at row 10 spans v from 0.7 to 0.9.
        out.quads.push_back(
            {min,
             min + extent,
             {static_cast<float>(a.x) / w, 1 - static_cast<float>(a.y + a.height) / h},
             {static_cast<float>(a.x + a.width) / w, 1 - static_cast<float>(a.y) / h},
             glyph.cluster});
      }
      pen += glyph.advance;
    }
    // A line wrapped inside a paragraph ends at the offset where the next begins, and that line
    // supplies the stop. Only the paragraph's last kept line needs one at its end; for an empty
    // paragraph it is the only one.
    const bool lastLine = li + 1 == lines.size() || lines[li + 1].paragraph != range.paragraph;
    if (lastLine) {
      out.carets.push_back({range.end, x + pen * scale, static_cast<int>(li)});
    }
  }
  out.size.y = height;
  // Happens only when truncation kept no line; there is still one place for a caret.
  if (out.carets.empty()) {
    out.carets.push_back({0, box.x * alignX, 0});
  }
}

}  // namespace engine
