/*
 * Turns UTF-8 text into positioned glyphs and keeps their images, as distance fields, in one
 * growing atlas texture. Shape splits text into runs by the first face in a chain that has each
 * character, then lets HarfBuzz shape each run. Glyph renders a glyph on first request, finds room
 * through Place and caches the result, failures included. Faces load on first use, and
 * measurements are in pixels at kBaseSize. Growing the atlas raises generation_, after which UVs
 * worked out earlier are stale.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <unicode/utf8.h>

#include "platform/log/log.h"

namespace engine {

namespace {

struct FontFile {
  FontFace face;
  const char* path;
};

// Every font the game draws with, from Debian's font packages.
constexpr FontFile kFontFiles[] = {
    {FontFace::Regular, "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
    {FontFace::Bold, "/usr/share/fonts/opentype/inter/Inter-Bold.otf"},
    {FontFace::Display, "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"},
    {FontFace::Japanese, "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"},
    {FontFace::Fallback, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
};

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasStartHeight = 1024;
constexpr int kAtlasMaxHeight = 4096;

// Characters that Shape leaves in the current run even if its face lacks them. A combining mark
// must be shaped together with its base letter to be placed on it.
bool Invisible(UChar32 c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B || (c >= 0x300 && c < 0x370) ||
         c == 0xFE0F;
}

}  // namespace

struct FontLibrary::Face {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  // The HarfBuzz font holds its own reference to the FreeType face, so each of the two calls gives
  // back one.
  ~Face() {
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
  }
};

const char* FontLibrary::PathOf(FontFace face) {
  for (const auto& file : kFontFiles) {
    if (file.face == face) return file.path;
  }
  return "";
}

FontLibrary::FontLibrary(World& world) : world_(world) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  library_ = library;
  auto atlas = std::make_unique<Texture>(kAtlasWidth, kAtlasStartHeight, TextureFormat::R8);
  atlas->name = "Glyph atlas";
  atlas->filter = TextureFilter::Linear;
  atlas->mipmaps = false;
  atlas_ = world_.Own(std::move(atlas));
}

FontLibrary::~FontLibrary() {
  if (buffer_) hb_buffer_destroy(static_cast<hb_buffer_t*>(buffer_));
  // Faces go before the library, because FT_Done_FreeType frees those still open and a later
  // FT_Done_Face would touch freed memory.
  for (auto& face : faces_) face.reset();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontLibrary::Face* FontLibrary::Load(FontFace which) {
  const int index = static_cast<int>(which);
  if (faces_[index]) return faces_[index].get();
  // A failure is remembered, so a missing file is tried and logged once, not for each character.
  if (failed_[index]) return nullptr;
  auto face = std::make_unique<Face>();
  if (FT_New_Face(static_cast<FT_Library>(library_), PathOf(which), 0, &face->ft) != 0) {
    platform::Log::Error("The font {} could not be read; text falls back to the next face",
                         PathOf(which));
    failed_[index] = true;
    face->ft = nullptr;
    return nullptr;
  }
  // The size must be set before the HarfBuzz font is made, since that takes its scale from the
  // face's current size.
  FT_Set_Pixel_Sizes(face->ft, 0, kBaseSize);
  face->hb = hb_ft_font_create_referenced(face->ft);
  // Stored before the figures are rendered, because Glyph calls Load again and would otherwise
  // recurse without end.
  faces_[index] = std::move(face);
  // The figures of the counters that change while a song plays are rendered with the face, so
  // that a score or a clock reaching a new digit does not render it in the middle of a song.
  Face* loaded = faces_[index].get();
  for (const char c : std::string_view("0123456789%:+-x/.,")) {
    if (const auto glyph = FT_Get_Char_Index(loaded->ft, static_cast<FT_ULong>(c)); glyph != 0) {
      Glyph(which, glyph);
    }
  }
  return loaded;
}

// Display ignores bold: its chain is Display, Regular, Japanese, Fallback. Plain text starts at
// Regular, which is then not added twice, so its chain has three faces.
FontLibrary::FaceChain FontLibrary::Chain(FontFamily family, bool bold) const {
  const FontFace first = family == FontFamily::Display ? FontFace::Display
                         : bold                        ? FontFace::Bold
                                                       : FontFace::Regular;
  FaceChain chain;
  chain.faces[chain.count++] = first;
  if (first != FontFace::Regular) chain.faces[chain.count++] = FontFace::Regular;
  chain.faces[chain.count++] = FontFace::Japanese;
  chain.faces[chain.count++] = FontFace::Fallback;
  return chain;
}

LineMetrics FontLibrary::Metrics(FontFamily family, bool bold) {
  for (FontFace which : Chain(family, bold)) {
    if (Face* face = Load(which)) {
      const auto& m = face->ft->size->metrics;
      // FreeType gives 64ths of a pixel, so 3072 becomes 48. The descender is normally negative,
      // as in the estimate used when no face loads.
      return {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
    }
  }
  return {kBaseSize * 0.8f, -kBaseSize * 0.2f, kBaseSize * 1.2f};
}

void FontLibrary::Shape(std::string_view utf8, FontFamily family, bool bold,
                        std::vector<ShapedGlyph>& out) {
  out.clear();
  const auto chain = Chain(family, bold);
  const auto length = static_cast<std::int32_t>(utf8.size());

  // Split into runs of one face: each character takes the first face that has it; marks and
  // spaces stay with the run they are in.
  auto& runs = runs_;
  runs.clear();
  std::int32_t i = 0;
  // With plain text "A", a space and a three-byte kanji that Regular lacks but Japanese has, the
  // space joins the first run, giving bytes 0 to 2 in Regular and 2 to 5 in Japanese. Malformed
  // bytes are looked up as U+FFFD.
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(utf8.data(), i, length, c);
    if (c < 0) c = 0xFFFD;
    FontFace chosen = chain.back();
    if (!runs.empty() && Invisible(c)) {
      chosen = runs.back().face;
    } else {
      for (FontFace which : chain) {
        Face* face = Load(which);
        if (face && FT_Get_Char_Index(face->ft, static_cast<FT_ULong>(c)) != 0) {
          chosen = which;
          break;
        }
      }
    }
    if (!runs.empty() && runs.back().face == chosen) {
      runs.back().end = i;
    } else {
      runs.push_back({chosen, start, i});
    }
  }

  if (!buffer_) buffer_ = hb_buffer_create();
  auto* buffer = static_cast<hb_buffer_t*>(buffer_);
  for (const Run& run : runs) {
    Face* face = Load(run.face);
    if (!face) continue;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with the run as a window into it, so shaping sees the neighbouring
    // characters and clusters are byte offsets into the full string, not the run.
    hb_buffer_add_utf8(buffer, utf8.data(), length, static_cast<unsigned>(run.start),
                       run.end - run.start);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned g = 0; g < count; ++g) {
      // After shaping, codepoint holds a glyph index of this run's face, no longer a character, so
      // it means nothing without the face beside it.
      out.push_back({run.face, infos[g].codepoint, infos[g].cluster, positions[g].x_advance / 64.0f,
                     positions[g].x_offset / 64.0f, positions[g].y_offset / 64.0f});
    }
  }
}

void FontLibrary::Prepare(std::string_view utf8, FontFamily family, bool bold) {
  Shape(utf8, family, bold, prepared_);
  for (const ShapedGlyph& g : prepared_) Glyph(g.face, g.glyph);
}

bool FontLibrary::Place(int width, int height, int& x, int& y) {
  Texture& atlas = *atlas_;
  // Glyphs fill rows from left to right with a one-pixel gap, which keeps linear filtering from
  // mixing neighbours. In a 2048-wide atlas, a 40-wide glyph at x 2000 fits, as 2041 is within the
  // width; the next would need 2082 and starts a new row.
  if (shelfX_ + width + 1 > atlas.Width()) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height + 1 > atlas.Height()) {
    if (atlas.Height() >= kAtlasMaxHeight) return false;
    // Rows are kept from the top, so glyphs keep their pixels; only their UVs change.
    auto pixels = std::move(atlas.pixels);
    atlas.Resize(atlas.Width(), atlas.Height() * 2);
    // The width is unchanged, so old pixels keep their offsets. Row 512 of 1024 was at half the
    // height and is now at a quarter of 2048.
    std::copy(pixels.begin(), pixels.end(), atlas.pixels.begin());
    ++generation_;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const AtlasGlyph& FontLibrary::Glyph(FontFace which, std::uint32_t glyph) {
  const auto key = std::make_pair(which, glyph);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Inserted before any work, so a glyph that fails or has no outline, such as a space, stays
  // cached as empty. Load may add the figures to the map while this reference is held, so the map
  // must keep references valid across inserts.
  AtlasGlyph& entry = glyphs_[key];
  Face* face = Load(which);
  if (!face || FT_Load_Glyph(face->ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0) {
    return entry;
  }
  FT_GlyphSlot slot = face->ft->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return entry;
  // Rasterising first and then turning the bitmap into a field is many times quicker than the
  // field straight from the outline, and looks the same at this size.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return entry;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return entry;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return entry;
  int x = 0, y = 0;
  if (!Place(width, height, x, y)) {
    if (!full_) platform::Log::Error("The glyph atlas is full; new glyphs are left out");
    // Only the message is limited to once. Other glyphs are still tried, since a shorter one may
    // fit the space left in the last row.
    full_ = true;
    return entry;
  }
  Texture& atlas = *atlas_;
  for (int row = 0; row < height; ++row) {
    const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
    // Copied row by row because the bitmap's pitch and the atlas width differ: row 2 of a glyph at
    // x 10, y 3 starts at 5 * 2048 + 10 = 10250.
    std::memcpy(&atlas.pixels[static_cast<std::size_t>(y + row) * atlas.Width() + x], source,
                static_cast<std::size_t>(width));
  }
  atlas.MarkChanged();
  // Read after the field is made, since that step pads the bitmap and moves its left and top to
  // match.
  entry = {x, y, width, height, slot->bitmap_left, slot->bitmap_top};
  return entry;
}

}  // namespace engine
