// kordo-beats: finds the beats of a song and each beat's place in the bar, and writes them one a
// line, "seconds TAB place", 1 on each downbeat:
//
//   kordo-beats --beats_per_bar 4 single SONG.wav -o BEATS.txt -j 1
//
// Exits 0 with the lines written; 1, writing nothing, when the song cannot be read or has no
// rhythm to find (silence); 2 on a bad command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "audio_features.h"
#include "beat_tracker.h"
#include "result_file.h"

int main(int argc, char** argv) {
  CLI::App app{"Finds the beats and downbeats of a song"};
  int beatsPerBar = 4;
  int jobs = 1;
  std::string input, output;
  app.add_option("--beats_per_bar", beatsPerBar, "Beats in a bar")->check(CLI::Range(1, 16));
  app.add_option("-j", jobs, "Worker threads (one is used)");
  auto* single = app.add_subcommand("single", "Analyse one song");
  single->add_option("input", input, "The song")->required();
  single->add_option("-o", output, "Where the beat lines are written")->required();
  single->add_option("-j", jobs, "Worker threads (one is used)");
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);

  try {
    std::string error;
    const auto audio = analysis::LoadAudio(input, error);
    if (!audio) {
      fmt::print(stderr, "kordo-beats: {}\n", error);
      return 1;
    }
    const auto features = analysis::Analyse(*audio);
    const auto beats = analysis::TrackDownbeats(features, beatsPerBar);
    if (beats.empty()) {
      fmt::print(stderr, "kordo-beats: no rhythm found in {}\n", input);
      return 1;
    }
    std::string text;
    for (const auto& beat : beats) {
      // A path laid back from the first onset can land a hair before the song starts; the game
      // reads no beat before 0 s.
      if (beat.time < 0) continue;
      text += fmt::format("{:.3f}\t{}\n", beat.time, beat.position);
    }
    if (!analysis::WriteResultFile(output, text, error)) {
      fmt::print(stderr, "kordo-beats: {}\n", error);
      return 1;
    }
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "kordo-beats: {}\n", failure.what());
    return 1;
  }
}
