// What the builder knows of one rendered song: its identity and tempo, every beat with its place
// in the bar, and the sections with their energy. The song renderer writes these as JSON beside
// each song's Ogg.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace builder {

struct SongBeat {
  double time = 0;   // seconds from the start of the audio
  int position = 1;  // 1 on the bar's downbeat
};

struct SongSection {
  double start = 0;
  double end = 0;
  std::string kind;   // "intro", "verse", "chorus", "break", ...
  double energy = 0;  // 0 to 1
};

struct SongFacts {
  std::string id;
  std::string title;
  std::string artist;
  std::string genre;  // "pop", "rock", "electronic", "hip-hop"
  double bpm = 0;
  double firstBeat = 0;
  double duration = 0;
  std::vector<SongBeat> beats;
  std::vector<SongSection> sections;

  double BeatLength() const { return 60.0 / bpm; }
  /// The section that holds `time`, or the last one when `time` lies past them all.
  const SongSection& SectionAt(double time) const;
};

/// Parses the song JSON; raises `std::runtime_error` naming `source` when a field is missing,
/// the tempo is not positive, or the beats are not in time order.
SongFacts ParseSongFacts(const std::string& text, const std::string& source);
SongFacts ReadSongFacts(const std::filesystem::path& path);

/// The genre bit of the workout records for a genre name: Pop 1, Rock 2, Electronic 4, HipHop 8.
int GenreMask(const std::string& genre);

}  // namespace builder
