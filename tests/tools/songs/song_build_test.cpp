/*
 * Renders the small fixture song through BuildSong, then judges the files it wrote rather than its
 * internals. The Ogg is decoded back to samples to check length, loudness, peak and the silent
 * lead-in, and the JSON beside it is parsed. Two builds of one source are compared byte by byte,
 * and failing builds must leave no output folder.
 */
#include "song_build.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>
#include <nlohmann/json.hpp>

#include "loudness.h"
#include "song_fixture.h"
#include "song_parser.h"
#include "synth_render.h"

namespace songs {
namespace {

namespace fs = std::filesystem;

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> stereo;
};

// Returns the samples interleaved, left then right for stereo. A file that does not open gives the
// default result with 0 channels, which then fails the caller's checks. The decoder hands over one
// array per channel, hence the inner loop; reading stops at the end of the stream (0) or at an
// error (negative).
Decoded Decode(const fs::path& path) {
  OggVorbis_File file;
  Decoded decoded;
  if (ov_fopen(path.c_str(), &file) != 0) return decoded;
  vorbis_info* info = ov_info(&file, -1);
  decoded.channels = info->channels;
  decoded.rate = info->rate;
  int section = 0;
  float** pcm = nullptr;
  long frames = 0;
  while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < decoded.channels; ++c) decoded.stereo.push_back(pcm[c][i]);
    }
  }
  ov_clear(&file);
  return decoded;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

BuildOptions Options() {
  BuildOptions options;
  options.soundFont = KORDO_SOUND_FONT;
  return options;
}

class SongBuild : public testing::ScratchFolder {};

TEST_F(SongBuild, RendersAShortSongToItsExactLengthAndLevel) {
  fs::path source = Write("short.song", testing::ShortSong());
  BuildResult result = BuildSong(source, dir_ / "out", Options());
  EXPECT_EQ(result.ogg, dir_ / "out" / "short.ogg");

  Decoded audio = Decode(result.ogg);
  EXPECT_EQ(audio.channels, 2);
  EXPECT_EQ(audio.rate, 44100);
  // Lead-in, then two bars of four beats at 120 bpm (8 x 0.5 s), then the tail: 5.25 s, or 231525
  // frames.
  double seconds = 0.25 + 4 + 1;
  EXPECT_EQ(audio.stereo.size() / 2, static_cast<size_t>(seconds * 44100));
  EXPECT_NEAR(IntegratedLoudness(audio.stereo, 44100), -16, 0.5);
  EXPECT_LT(PeakDb(audio.stereo), -2);
  // The lead-in is silent and the chorus louder than the quiet intro before it.
  ASSERT_EQ(result.levels.size(), 2u);
  EXPECT_GT(result.levels[1].rmsDb, result.levels[0].rmsDb + 3);
  // Covers the first 0.2 s of the 0.25 s lead-in, because lossy coding can smear a little sound
  // ahead of the first note.
  for (size_t i = 0; i < 0.2 * 44100 * 2; ++i) ASSERT_EQ(audio.stereo[i], 0.0f) << i;

  auto json = nlohmann::json::parse(Slurp(result.json));
  EXPECT_EQ(json["id"], "0123456789abcdef0123456789abcdef");
  EXPECT_DOUBLE_EQ(json["duration"].get<double>(), seconds);
}

// Everything that sounds comes from the source alone, so the same source gives the same files.
TEST_F(SongBuild, IsRepeatable) {
  fs::path source = Write("short.song", testing::ShortSong());
  BuildResult first = BuildSong(source, dir_ / "a", Options());
  BuildResult second = BuildSong(source, dir_ / "b", Options());
  EXPECT_EQ(Slurp(first.json), Slurp(second.json));
  // Whole files are compared, so the serial number in the Ogg page headers has to repeat as well
  // as the audio.
  EXPECT_EQ(Slurp(first.ogg), Slurp(second.ogg));
}

TEST_F(SongBuild, LeavesNothingBehindWhenItFails) {
  std::string broken = testing::ShortSong();
  // The section now names a drum block that does not exist, so the source itself is at fault.
  broken.replace(broken.find("drums=beat"), 10, "drums=gone");
  EXPECT_THROW(BuildSong(Write("broken.song", broken), dir_ / "out", Options()), SongError);
  EXPECT_FALSE(fs::exists(dir_ / "out"));

  BuildOptions noFont = Options();
  // Here the song is good and the failure comes later, from the renderer's sound font.
  noFont.soundFont = (dir_ / "missing.sf2").string();
  try {
    BuildSong(Write("short.song", testing::ShortSong()), dir_ / "out", noFont);
    FAIL() << "rendered without a sound font";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("cannot load sound font"));
  }
  EXPECT_FALSE(fs::exists(dir_ / "out"));
}

}  // namespace
}  // namespace songs
