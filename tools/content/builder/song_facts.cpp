/*
 * Reads a song's JSON facts into `SongFacts` and rejects what later steps could not work with.
 * Problems in the text end as a `std::runtime_error` that starts with the source name.
 */
#include "song_facts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace builder {

// The first section ending after `time` wins, so a time equal to one section's end falls in the
// next. Times past the last end get the last section, which requires a non-empty list.
const SongSection& SongFacts::SectionAt(double time) const {
  for (const SongSection& section : sections) {
    if (time < section.end) return section;
  }
  return sections.back();
}

SongFacts ParseSongFacts(const std::string& text, const std::string& source) {
  auto fail = [&](const std::string& why) { throw std::runtime_error(source + ": " + why); };
  // With exceptions off, malformed text yields a discarded value, which is no object and fails in
  // the next check.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) fail("not a JSON object");
  SongFacts song;
  // A missing key or a wrong type throws here and is reported with the source name.
  try {
    song.id = json.at("id").get<std::string>();
    song.title = json.at("title").get<std::string>();
    song.artist = json.at("artist").get<std::string>();
    song.genre = json.at("genre").get<std::string>();
    song.bpm = json.at("bpm").get<double>();
    song.firstBeat = json.at("firstBeat").get<double>();
    song.duration = json.at("duration").get<double>();
    for (const auto& beat : json.at("beats")) {
      song.beats.push_back({beat.at(0).get<double>(), beat.at(1).get<int>()});
    }
    for (const auto& section : json.at("sections")) {
      song.sections.push_back({section.at("start").get<double>(), section.at("end").get<double>(),
                               section.at("kind").get<std::string>(),
                               section.at("energy").get<double>()});
    }
  } catch (const nlohmann::json::exception& e) {
    fail(e.what());
  }
  if (song.id.empty()) fail("empty id");
  // The negated test would turn away NaN as well.
  if (!(song.bpm > 0)) fail("tempo must be positive");
  if (song.beats.empty() || song.sections.empty()) fail("no beats or no sections");
  // Equal times fail too; `TrackDataJson` relies on this order when it searches for section
  // bounds.
  for (size_t i = 1; i < song.beats.size(); ++i) {
    if (song.beats[i].time <= song.beats[i - 1].time) fail("beats out of time order");
  }
  return song;
}

SongFacts ReadSongFacts(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseSongFacts(text.str(), path.string());
}

// Each genre has its own bit. Matching is exact, so "Pop" gives 0 like any unknown genre.
int GenreMask(const std::string& genre) {
  if (genre == "pop") return 1;
  if (genre == "rock") return 2;
  if (genre == "electronic") return 4;
  if (genre == "hip-hop") return 8;
  return 0;
}

}  // namespace builder
