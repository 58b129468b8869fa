// kordo-songs: renders song sources into Ogg Vorbis music and its track data.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "song_build.h"

// Builds each song source in turn and goes on after a failure, so one bad source does not stop the
// rest. Every error goes to stderr and is counted, and the exit code is 1 if there was at least
// one. Sources must exist, or the argument parser ends the run before anything is built. The level
// report uses the measurements returned with each build, so asking for it renders nothing twice.
int main(int argc, char** argv) {
  CLI::App app{"Renders song sources (.song) into <name>.ogg and <name>.json"};
  std::vector<std::string> sources;
  std::string outDir = ".";
  bool levels = false;
  songs::BuildOptions options;
  app.add_option("sources", sources, "Song sources")->required()->check(CLI::ExistingFile);
  app.add_option("-o,--out", outDir, "Folder for the rendered files");
  app.add_option("--soundfont", options.soundFont, "General MIDI sound font");
  app.add_flag("--levels", levels, "Print loudness, peak and each section's level");
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  for (const std::string& source : sources) {
    try {
      songs::BuildResult result = songs::BuildSong(source, outDir, options);
      if (levels) {
        fmt::print("{}: {:.1f} LUFS, peak {:.1f} dBFS, {:.1f} s\n", result.song.title,
                   result.loudness, result.peakDb, result.song.Duration());
        for (const songs::SectionLevel& level : result.levels) {
          fmt::print("  {:<10} energy {:.2f}  rms {:6.1f} dB\n", level.kind, level.energy,
                     level.rmsDb);
        }
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "kordo-songs: {}\n", error.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
