/*
 * Saves small textures as PNG files, loads them back and checks that bad input yields null or
 * false, with no stray file left behind.
 */
#include "core/tools/png_files.h"
#include "core/tools/io.h"

#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

using kordo::testing::LogCapture;
using kordo::testing::TempFolder;

TEST(PngFiles, SavedPictureLoadsBackPixelForPixel) {
  TempFolder folder;
  engine::Texture picture(3, 2);
  for (int y = 0; y < 2; ++y) {
    // Gives each pixel its own value, so swapped rows or columns would show: x = 2, y = 1 gives
    // 0x306090C0 + 0x55 = 0x30609115.
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, 0x10203040u * (x + 1) + y * 0x55u);
  }
  const auto file = (folder / "avatar.png").string();
  ASSERT_TRUE(Util::SavePNG(file, picture));
  ASSERT_TRUE(Tools::IO::SaveToPng(picture, file));  // replacing an existing file

  const auto loaded = Util::LoadPNG(file);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(loaded->Height(), 2);
  EXPECT_EQ(loaded->pixels, picture.pixels);
}

TEST(PngFiles, NothingForMissingOrBrokenFiles) {
  TempFolder folder;
  LogCapture log;
  // The extension is right but the content is not a picture, so the decoder has to refuse it and
  // log the file name.
  ASSERT_TRUE(platform::WriteFileAtomic(folder / "text.png", "this is no picture"));
  EXPECT_EQ(Util::LoadPNG((folder / "missing.png").string()), nullptr);
  EXPECT_EQ(Util::LoadPNG((folder / "text.png").string()), nullptr);
  EXPECT_TRUE(log.Contains("text.png"));

  // A single-channel texture is refused on saving.
  const engine::Texture mask(2, 2, engine::TextureFormat::R8);
  EXPECT_FALSE(Util::SavePNG((folder / "mask.png").string(), mask));
  EXPECT_FALSE(platform::Exists(folder / "mask.png"));
}

}  // namespace
