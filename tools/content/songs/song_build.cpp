/*
 * Takes one song source through parsing, arranging, rendering, levelling and encoding, then writes
 * the audio and its JSON track data. Loudness, peak and section levels are measured after
 * normalising, so the result describes the audio that gets encoded. Both outputs are written in
 * full as .part files before either is renamed.
 */
#include "song_build.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "arranger.h"
#include "loudness.h"
#include "ogg_writer.h"
#include "song_grid.h"
#include "song_parser.h"
#include "synth_render.h"

namespace songs {
namespace {

namespace fs = std::filesystem;

/// Removes a partly written file unless it was handed over.
class TempFile {
 public:
  explicit TempFile(fs::path path) : path_(std::move(path)) {}
  // The error_code overload keeps a failed removal from throwing out of the destructor, which may
  // run while another exception unwinds.
  ~TempFile() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
  }
  const fs::path& Path() const { return path_; }
  void MoveTo(const fs::path& target) {
    // The path is cleared only after the rename, so if that throws, the destructor still removes
    // the part file.
    fs::rename(path_, target);
    path_.clear();
  }

 private:
  fs::path path_;
};

double RmsDb(const std::vector<float>& stereo, double from, double to) {
  // Two floats make a frame, so doubling the frame number lands on a left sample.
  size_t begin = static_cast<size_t>(std::max(0.0, from) * kSampleRate) * 2;
  size_t end = std::min(stereo.size(), static_cast<size_t>(to * kSampleRate) * 2);
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += double(stereo[i]) * stereo[i];
  double mean = end > begin ? sum / (end - begin) : 0;
  // The floor gives silence or an empty range -200 dB, where log10 of zero would be minus
  // infinity.
  return 10 * std::log10(std::max(mean, 1e-20));
}

}  // namespace

Song ReadSong(const fs::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw SongError(source.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseSong(text.str(), source.filename().string());
}

BuildResult BuildSong(const fs::path& source, const fs::path& outDir, const BuildOptions& options) {
  BuildResult result;
  result.song = ReadSong(source);
  const Song& song = result.song;

  std::vector<float> audio = RenderAudio(song, Arrange(song), options.soundFont);
  Normalise(audio, kSampleRate, options.targetLufs, options.ceilingDb);
  result.loudness = IntegratedLoudness(audio, kSampleRate);
  result.peakDb = PeakDb(audio);
  SongGrid grid = BuildGrid(song);
  for (const GridSection& section : grid.sections) {
    result.levels.push_back(
        {section.kind, section.energy, RmsDb(audio, section.start, section.end)});
  }

  fs::create_directories(outDir);
  std::string stem = source.stem().string();
  result.ogg = outDir / (stem + ".ogg");
  result.json = outDir / (stem + ".json");
  TempFile ogg(outDir / (stem + ".ogg.part"));
  TempFile json(outDir / (stem + ".json.part"));
  WriteOggVorbis(ogg.Path().string(), audio, kSampleRate, song.title, song.artist);
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream out(json.Path(), std::ios::binary);
    out << TrackDataJson(song, grid);
    if (!out.flush()) throw std::runtime_error("cannot write " + json.Path().string());
  }
  ogg.MoveTo(result.ogg);
  json.MoveTo(result.json);
  return result;
}

}  // namespace songs
