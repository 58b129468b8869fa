// One song from source to finished files: parse, arrange, render, level, encode, and the track
// data beside it. Outputs appear only when everything succeeded.
#pragma once

#include <filesystem>
#include <string>

#include "song.h"

namespace songs {

struct BuildOptions {
  std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  double targetLufs = -16;
  double ceilingDb = -3;  // true peak; leaves room for the encoder's overshoot
};

/// Section levels of the rendered audio, for checking that energy was heard as written.
struct SectionLevel {
  std::string kind;
  double energy = 0;
  double rmsDb = 0;
};

struct BuildResult {
  Song song;
  std::filesystem::path ogg;
  std::filesystem::path json;
  double loudness = 0;
  double peakDb = 0;
  std::vector<SectionLevel> levels;
};

/// Reads `source` and writes `<stem>.ogg` and `<stem>.json` into `outDir`. Throws SongError for
/// a fault in the source and std::runtime_error for anything else; either way nothing is left in
/// `outDir`.
BuildResult BuildSong(const std::filesystem::path& source, const std::filesystem::path& outDir,
                      const BuildOptions& options = {});

/// Parses without rendering, for checks that need only the definition.
Song ReadSong(const std::filesystem::path& source);

}  // namespace songs
