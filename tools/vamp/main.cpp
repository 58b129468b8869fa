// kordo-vamp: runs one analysis over a song and writes its features as CSV, every line opening
// with the song's name field (given on the first line only), then the feature's columns:
//
//   kordo-vamp -d PLUGIN SONG.wav -w csv --csv-force --csv-one-file RESULT.csv
//
//   vamp:bbc-vamp-plugins:bbc-energy       time, rms energy of each 1024-sample block
//   vamp:qm-vamp-plugins:qm-segmenter      start, duration, section type, "label"
//   vamp:qm-vamp-plugins:qm-tempotracker   time of each beat, "tempo"
//
// Exits 0 with the file written; 1, writing nothing, when the song cannot be read or the
// plug-in is not one of these; 2 on a bad command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "audio_features.h"
#include "beat_tracker.h"
#include "result_file.h"
#include "segmenter.h"

namespace {

constexpr std::string_view kEnergy = "vamp:bbc-vamp-plugins:bbc-energy";
constexpr std::string_view kSegmenter = "vamp:qm-vamp-plugins:qm-segmenter";
constexpr std::string_view kTempoTracker = "vamp:qm-vamp-plugins:qm-tempotracker";

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs one audio analysis over a song and writes its features as CSV"};
  std::string plugin, input, output, writer = "csv";
  bool force = false;
  app.add_option("-d", plugin, "The analysis, by plug-in id")->required();
  app.add_option("input", input, "The song")->required();
  app.add_option("-w", writer, "Output format (csv)")->check(CLI::IsMember({"csv"}));
  app.add_flag("--csv-force", force, "Replace an existing result");
  app.add_option("--csv-one-file", output, "Where all features are written")->required();
  CLI11_PARSE(app, argc, argv);
  if (plugin != kEnergy && plugin != kSegmenter && plugin != kTempoTracker) {
    fmt::print(stderr, "kordo-vamp: no plug-in called {}\n", plugin);
    return 1;
  }
  if (!force && std::filesystem::exists(output)) {
    fmt::print(stderr, "kordo-vamp: {} exists (--csv-force replaces it)\n", output);
    return 1;
  }

  try {
    std::string error;
    const auto audio = analysis::LoadAudio(input, error);
    if (!audio) {
      fmt::print(stderr, "kordo-vamp: {}\n", error);
      return 1;
    }
    std::string text;
    std::string name = Quoted(input);
    // The song's name opens the first line; the lines after leave that field empty.
    const auto row = [&](const std::string& columns) {
      text += name + "," + columns + "\n";
      name.clear();
    };
    if (plugin == kEnergy) {
      for (const auto& level : analysis::Levels(*audio)) {
        row(fmt::format("{:.6f},{:.6g}", level.time, level.rms));
      }
    } else {
      const auto features = analysis::Analyse(*audio);
      if (plugin == kSegmenter) {
        for (const auto& section : analysis::FindSections(features, audio->Seconds())) {
          row(fmt::format("{:.6f},{:.6f},{},\"{}\"", section.start, section.duration, section.type,
                          char('A' + (section.type - 1) % 26)));
        }
      } else {
        const double period = analysis::EstimateBeatPeriod(features);
        const auto beats = analysis::TrackBeats(features, period);
        const std::string tempo = period > 0 ? fmt::format("{:.1f} bpm", 60 / period) : "";
        for (double beat : beats) row(fmt::format("{:.6f},\"{}\"", beat, tempo));
      }
    }
    if (!analysis::WriteResultFile(output, text, error)) {
      fmt::print(stderr, "kordo-vamp: {}\n", error);
      return 1;
    }
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "kordo-vamp: {}\n", failure.what());
    return 1;
  }
}
