// The fonts of the game and the one atlas their glyphs are drawn into. Glyphs are rendered once,
// as signed distance fields at a base size, so that text stays sharp at any size and distance;
// shaping turns a string into positioned glyphs, choosing for each character the first face of
// the family's chain that has it (Japanese falls through to its own face).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace engine {

enum class FontFamily { Body, Display };

enum class FontFace { Regular, Bold, Display, Japanese, Fallback, Count };

/// One glyph of shaped text, in pixels of the base size.
struct ShapedGlyph {
  FontFace face;
  std::uint32_t glyph;
  std::uint32_t cluster;  // byte offset of its first character in the shaped text
  float advance;
  float xOffset;
  float yOffset;
};

/// Where a glyph's distance field sits in the atlas and how it stands on the baseline, in pixels
/// of the base size; empty glyphs (spaces) have no size.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the field's left edge
  int top = 0;   // from the baseline up to the field's top edge
};

struct LineMetrics {
  float ascender = 0;
  float descender = 0;  // negative: below the baseline
  float height = 0;     // from one baseline to the next
};

class FontLibrary : public Service {
 public:
  /// The pixel size at which glyphs are rendered and shaped; text scales from it.
  static constexpr int kBaseSize = 48;
  /// How far the distance field reaches beyond the outline, in pixels of the base size.
  static constexpr int kSpread = 8;

  explicit FontLibrary(World& world);
  ~FontLibrary() override;

  /// The file each face is read from.
  static const char* PathOf(FontFace face);

  /// Shapes one line of text (no line breaks) with the family, bold or not, into `out` (its
  /// storage is kept, so that a label shaped again every second allocates nothing).
  void Shape(std::string_view utf8, FontFamily family, bool bold, std::vector<ShapedGlyph>& out);
  /// Renders the glyphs of `utf8` into the atlas now, so that showing it later renders none.
  void Prepare(std::string_view utf8, FontFamily family, bool bold);
  LineMetrics Metrics(FontFamily family, bool bold);
  /// The glyph's place in the atlas, rendering it on first use.
  const AtlasGlyph& Glyph(FontFace face, std::uint32_t glyph);

  Texture& Atlas() { return *atlas_; }
  Ref<Texture> AtlasRef() const { return atlas_; }
  /// Grows when glyphs already placed move (the atlas grew); their UVs must be made again.
  std::uint64_t AtlasGeneration() const { return generation_; }

 private:
  struct Face;
  Face* Load(FontFace face);
  /// The faces a family looks in, first to last; held in place, as text is shaped every frame
  /// that a label changes.
  struct FaceChain {
    FontFace faces[4];
    int count = 0;
    const FontFace* begin() const { return faces; }
    const FontFace* end() const { return faces + count; }
    FontFace back() const { return faces[count - 1]; }
  };
  FaceChain Chain(FontFamily family, bool bold) const;
  bool Place(int width, int height, int& x, int& y);

  /// A stretch of shaped text in one face, as byte offsets.
  struct Run {
    FontFace face;
    std::int32_t start, end;
  };

  World& world_;
  void* library_ = nullptr;  // FT_Library
  std::unique_ptr<Face> faces_[static_cast<int>(FontFace::Count)];
  bool failed_[static_cast<int>(FontFace::Count)] = {};
  Ref<Texture> atlas_;
  std::map<std::pair<FontFace, std::uint32_t>, AtlasGlyph> glyphs_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  bool full_ = false;
  std::uint64_t generation_ = 1;
  // Kept from one shaping to the next.
  std::vector<Run> runs_;
  std::vector<ShapedGlyph> prepared_;
  void* buffer_ = nullptr;  // hb_buffer_t
};

}  // namespace engine
