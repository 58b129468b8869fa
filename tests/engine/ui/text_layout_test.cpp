/*
 * Lays out text with the world's fonts and checks line breaks, the search for a fitting size,
 * alignment and the glyph images themselves. Most tests call the layout function directly and
 * inspect the lines, size and quads it returns, with no canvas involved. The last one goes
 * further: it draws the quads from the glyph atlas on the CPU, counts the pixels and writes two
 * preview images.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::WorldTest;

class TextLayoutTest : public WorldTest {
 protected:
  FontLibrary& fonts = world.GetService<FontLibrary>();

  // Cuts the text into its laid-out lines. Start and end are byte offsets with end exclusive, so
  // the text must be the same string that was laid out.
  std::vector<std::string> Lines(const std::string& text, const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines)
      out.push_back(text.substr(line.start, line.end - line.start));
    return out;
  }
};

TEST_F(TextLayoutTest, EnglishWrapsBetweenWordsWithinTheBox) {
  const std::string text = "Punch on the beat and keep your guard up between combinations";
  TextSettings settings;
  settings.fontSize = 30;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  const auto layout = LayoutText(fonts, text, settings, {300, 100});
  const auto lines = Lines(text, layout);
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(layout.lines[i].width, 300.01f) << lines[i];
    EXPECT_NE(lines[i].front(), ' ') << "line " << i << " starts inside a word gap";
    // A space stays at the end of the line it closes, so the next line starts with a word. The
    // last line has no break after it and is exempt.
    if (i + 1 < lines.size()) EXPECT_EQ(lines[i].back(), ' ') << "breaks fall after a space";
  }
  EXPECT_FALSE(layout.fits) << "three lines of 30 do not fit 100 high";
  // Heights run upwards, so each following baseline is lower by one line height.
  EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, -layout.lineHeight, 1e-3f);
}

TEST_F(TextLayoutTest, JapaneseWrapsWithoutSpacesAndNeverStartsALineWithAFullStop) {
  const std::string text =
      "パンチをビートに合わせて、ガードを上げたまま次のコンビネーションに備えましょう。";
  TextSettings settings;
  settings.fontSize = 28;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  const auto layout = LayoutText(fonts, text, settings, {260, 400});
  const auto lines = Lines(text, layout);
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(layout.lines[i].width, 260.01f);
    // Searching backwards from position 0 can match only at the very start. Comparing the first
    // char would not do, since these marks take three bytes each in UTF-8.
    EXPECT_NE(lines[i].rfind("。", 0), 0u) << "line " << i << " starts with a full stop";
    EXPECT_NE(lines[i].rfind("、", 0), 0u) << "line " << i << " starts with a comma";
  }
  // The sentence has 40 characters including its two punctuation marks, and each must yield a
  // quad.
  EXPECT_EQ(layout.quads.size(), 40u) << "every character found a glyph in the fallback face";
  EXPECT_TRUE(layout.fits);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextSettings settings;
  settings.bestFit = true;
  settings.minSize = 10;
  settings.maxSize = 60;
  const auto shortText = LayoutText(fonts, "GO", settings, {400, 100});
  EXPECT_EQ(shortText.fontSize, 60);
  const std::string longText = "Sprachen mit langen Wörtern wie Kraftausdauertraining passen";
  const auto fitted = LayoutText(fonts, longText, settings, {300, 120});
  EXPECT_LT(fitted.fontSize, 60);
  EXPECT_TRUE(fitted.fits);
  // Lays the same text out at a fixed size one step above the chosen one, which shows that the
  // search did not stop too early. The lambda changes a copy, so best fit stays on for the call
  // after it.
  const auto larger = LayoutText(fonts, longText,
                                 [&] {
                                   TextSettings s = settings;
                                   s.bestFit = false;
                                   s.fontSize = fitted.fontSize + 1;
                                   return s;
                                 }(),
                                 {300, 120});
  EXPECT_FALSE(larger.fits) << "one size up no longer fits";
  // Three copies of the long text in a tiny box drive the search down to its lower limit.
  const auto tiny = LayoutText(fonts, longText + longText + longText, settings, {100, 30});
  EXPECT_EQ(tiny.fontSize, 10) << "at worst, the smallest size";
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesAndTheBlock) {
  TextSettings settings;
  settings.fontSize = 20;
  struct Case {
    TextAnchor anchor;
    float xShare;  // of the free width before the line
    float yShare;  // of the free height above the block
  };
  // Taken before any alignment is set. The first case has a share of 0 and so also confirms that
  // the default is aligned to the top.
  const float upperBaseline = LayoutText(fonts, "Ready", settings, {400, 200}).lines[0].baseline;
  for (const Case c :
       {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 0.5f, 0.5f},
        Case{TextAnchor::LowerRight, 1, 1}}) {
    settings.alignment = c.anchor;
    const auto layout = LayoutText(fonts, "Ready", settings, {400, 200});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.lines[0].x, (400 - layout.lines[0].width) * c.xShare, 0.01f);
    // The baseline drops by a share of the free height: none at the top, half in the middle, all
    // at the bottom.
    EXPECT_NEAR(layout.lines[0].baseline, upperBaseline - (200 - layout.size.y) * c.yShare, 0.01f);
  }
}

/// Writes a grey image as a binary PGM.
void WritePgm(const std::string& path, int width, int height, const std::vector<std::uint8_t>& px) {
  // Binary mode keeps pixel bytes that equal a newline from being translated. The header announces
  // width * height bytes, so px must hold that many.
  std::ofstream out(path, std::ios::binary);
  out << "P5\n" << width << " " << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(px.data()), static_cast<std::streamsize>(px.size()));
}

TEST_F(TextLayoutTest, GlyphsAreDistanceFieldsThatRasteriseToCleanText) {
  const std::vector<std::string> samples = {"Kordo: Jab, Cross, Hook!", "Übung · Ça va · Niño",
                                            "今日のトレーニング"};
  // Three bands, each 90 high, one per sample.
  const int width = 900, height = 270;
  // The background is 20; full coverage adds 235 and reaches 255.
  std::vector<std::uint8_t> image(width * height, 20);
  TextSettings settings;
  settings.fontSize = 56;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  const Texture& atlas = fonts.Atlas();
  for (std::size_t s = 0; s < samples.size(); ++s) {
    const auto layout = LayoutText(fonts, samples[s], settings, {float(width), 90});
    const float top = static_cast<float>(s) * 90;
    for (const auto& q : layout.quads) {
      // Sample the field as the text shader does: coverage from a narrow ramp around 0.5.
      for (int y = int(top - q.max.y); y < int(top - q.min.y) + 1; ++y) {
        for (int x = int(q.min.x); x < int(q.max.x) + 1; ++x) {
          // Overflowing text may reach past the image, and such pixels would index outside the
          // buffer.
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          // Adding 0.5 samples at the pixel's centre.
          const float u =
              glm::mix(q.uvMin.x, q.uvMax.x, (x + 0.5f - q.min.x) / (q.max.x - q.min.x));
          const float v =
              glm::mix(q.uvMin.y, q.uvMax.y, (top - y - 0.5f - q.min.y) / (q.max.y - q.min.y));
          // Pixels at a quad's rim can fall slightly outside its texture range, so the index is
          // clamped. The 1 - v is needed because row 0 of the atlas is at v = 1.
          const int ax = std::clamp(int(u * atlas.Width()), 0, atlas.Width() - 1);
          const int ay = std::clamp(int((1 - v) * atlas.Height()), 0, atlas.Height() - 1);
          const float d = atlas.pixels[ay * atlas.Width() + ax] / 255.0f;
          // Below 0.46 nothing is drawn and above 0.54 the pixel is full; 0.5, the outline, gives
          // half coverage.
          const float a = glm::smoothstep(0.46f, 0.54f, d);
          auto& p = image[y * width + x];
          // Keeps the brighter value, so the empty margin of one glyph's quad does not wipe out a
          // neighbour it overlaps.
          p = std::max<std::uint8_t>(p, static_cast<std::uint8_t>(20 + a * 235));
        }
      }
    }
  }
  int inked = 0;
  for (auto p : image) inked += p > 200;
  EXPECT_GT(inked, 5000) << "three lines of large text leave ink";
  int inside = 0, outside = 0;
  for (auto p : atlas.pixels) {
    // The ramp runs from about 117 to 138 in bytes, so values above 140 are well inside a glyph
    // and those below 110 outside it. Zeros are left out, since empty atlas space would count as
    // falloff.
    inside += p > 140;
    outside += p > 0 && p < 110;
  }
  EXPECT_GT(inside, 1000);
  EXPECT_GT(outside, 1000) << "fields fall off outside the outlines";

  // The previews are for looking at; no expectation depends on them.
  const std::string dir = ::testing::TempDir();
  WritePgm(dir + "text_preview.pgm", width, height, image);
  WritePgm(dir + "glyph_atlas.pgm", atlas.Width(), atlas.Height(), atlas.pixels);
  std::printf("previews in %s\n", dir.c_str());
}

}  // namespace
}  // namespace engine
