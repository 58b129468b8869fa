/*
 * Lays out a song's beats and sections in seconds and writes them, with its details, as one line
 * of JSON. Both lists come from the same beat-to-time formula, so a section starts exactly on a
 * beat.
 */
#include "song_grid.h"

#include <nlohmann/json.hpp>

namespace songs {

SongGrid BuildGrid(const Song& song) {
  SongGrid grid;
  int totalBeats = song.TotalBars() * kBeatsPerBar;
  auto beatTime = [&](int index) { return song.firstBeat + index * song.SecondsPerBeat(); };
  // The bound is inclusive: two bars at 120 bpm with firstBeat 1 give nine beats, the last at 5 s
  // in position 1.
  for (int i = 0; i <= totalBeats; ++i) {
    grid.beats.push_back({beatTime(i), i % kBeatsPerBar + 1});
  }
  int beat = 0;
  for (const std::string& name : song.form) {
    const SectionDef& section = song.sections.at(name);
    int end = beat + section.bars * kBeatsPerBar;
    grid.sections.push_back({beatTime(beat), beatTime(end), section.kind, section.energy});
    beat = end;
  }
  if (!grid.sections.empty()) grid.sections.back().end = song.Duration();
  return grid;
}

std::string TrackDataJson(const Song& song, const SongGrid& grid) {
  nlohmann::ordered_json json;
  json["id"] = song.id;
  json["title"] = song.title;
  json["artist"] = song.artist;
  json["genre"] = song.genre;
  json["bpm"] = song.bpm;
  json["firstBeat"] = song.firstBeat;
  json["duration"] = song.Duration();
  json["beats"] = nlohmann::ordered_json::array();
  // A braced list starting with a number becomes a JSON array; the string-keyed pairs below become
  // an object.
  for (const GridBeat& beat : grid.beats) json["beats"].push_back({beat.time, beat.position});
  json["sections"] = nlohmann::ordered_json::array();
  for (const GridSection& section : grid.sections) {
    json["sections"].push_back({{"start", section.start},
                                {"end", section.end},
                                {"kind", section.kind},
                                {"energy", section.energy}});
  }
  return json.dump() + "\n";
}

}  // namespace songs
