/*
 * Builds a package in memory as a list of named entries. `ReadSongShelf` loads the song facts,
 * `BuildWorkout` choreographs one class from them, and `BuildPackageEntries` runs that for the
 * classes of one package, then adds the introductions, the index and the files of the songs used.
 * Entries refer to each other through `EntryId`, which is computed from names, so the index can
 * cite a song's files before their entries exist. Seeds are derived from names as well. Errors are
 * thrown and end the build of the package.
 */
#include "package_build.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "choreographer.h"
#include "engine/records/json.h"
#include "music/beats/beat_structure_madmom.h"
#include "platform/digest/digest.h"
#include "voice.h"

namespace builder {
namespace {

using Zentri::BeatInfo;
using Zentri::BeatStructureMadmom;
using Zentri::Segment;
using Zentri::MusicActions::MusicActionAudio;
using Zentri::MusicActions::MusicActionBPM;
using Zentri::MusicActions::MusicActionMoveCue;
using Zentri::WorkoutDefinition::SongDefinition;
using Zentri::WorkoutDefinition::TrackGenre;
using Zentri::WorkoutDefinition::WorkoutInfo;
using Zentri::WorkoutDefinition::WorkoutPlaylist;
using Zentri::WorkoutDefinition::WorkoutStyle;
using ordered_json = nlohmann::ordered_json;

// Each bound belongs to the level above it: 0.3 is Low, 0.55 is Medium and 0.9 is High.
Segment::EnergyLevel LevelOf(double energy) {
  if (energy < 0.3) return Segment::EnergyLevel::UltraLow;
  if (energy < 0.55) return Segment::EnergyLevel::Low;
  if (energy < 0.9) return Segment::EnergyLevel::Medium;
  return Segment::EnergyLevel::High;
}

// Packs the first eight digest bytes into an integer, highest byte first. Unlike `std::hash`,
// whose result may differ between standard libraries, this ties the seed to the text alone.
std::uint64_t SeedOf(const std::string& text) {
  auto digest = platform::Md5(text);
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = (seed << 8) | digest[i];
  return seed;
}

std::string ReadBytes(const std::filesystem::path& path) {
  return ReadText(path);
}

// Package intensity from how hard its classes peak, Mild 0 to Intense 4.
int PackageIntensity(const std::vector<const ClassSource*>& classes) {
  double sum = 0;
  // A dense class counts half a tier more than its peak.
  for (const ClassSource* source : classes) sum += source->peakTier + (source->dense ? 0.5 : 0);
  double mean = classes.empty() ? 0 : sum / double(classes.size());
  // Two classes of peak 2, one of them dense, average 2.25; (2.25 - 1) * 2 = 2.5, which `lround`
  // takes away from zero to 3. With no classes the mean of 0 gives -2, clamped to 0.
  return std::clamp(static_cast<int>(std::lround((mean - 1) * 2)), 0, 4);
}

}  // namespace

// `askedBy` only serves the message, so that a misspelt song can be traced to the class that lists
// it. The reference points into the map and lasts as long as the shelf does.
const SongFacts& SongShelf::Get(const std::string& stem, const std::string& askedBy) const {
  auto found = facts.find(stem);
  if (found == facts.end()) throw std::runtime_error(askedBy + ": no song \"" + stem + "\"");
  return found->second;
}

SongShelf ReadSongShelf(const std::filesystem::path& folder) {
  SongShelf shelf;
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error(folder.string() + ": no such folder of songs");
  }
  // Folder order is unspecified, but both maps sort by stem, so nothing later depends on it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::string stem = entry.path().stem().string();
    std::filesystem::path ogg = entry.path();
    ogg.replace_extension(".ogg");
    // Facts without music stop the read, which keeps the two maps on the same keys;
    // `BuildPackageEntries` counts on that when it looks up `music` by stem.
    if (!std::filesystem::exists(ogg)) throw std::runtime_error(ogg.string() + ": missing");
    shelf.facts.emplace(stem, ReadSongFacts(entry.path()));
    shelf.music.emplace(stem, ogg);
  }
  return shelf;
}

WorkoutPlaylist BuildWorkout(const ClassSource& source, const SongShelf& songs) {
  WorkoutPlaylist workout;
  WorkoutInfo info;
  info.workoutName = source.name;
  info.workoutStyle = source.style;
  info.authorName = source.trainer;
  info.leaderboardId = source.leaderboard;
  workout.definition = info;
  // `songs` is optional and must hold a list before the loop below pushes into it, just as
  // `definition` must be set before its id is written.
  workout.songs.emplace();
  workout.definition->workoutId = workout.workoutId().Text();

  ClassIntensity intensity{source.peakTier, source.squats, source.dense};
  std::vector<WorkoutPlaylist::SongTrackFacts> facts;
  int count = static_cast<int>(source.songs.size());
  for (int i = 0; i < count; ++i) {
    const SongFacts& song = songs.Get(source.songs[i], source.source);
    // The seed joins class name and song position, so a song played first and third in a class
    // gets two different seeds. Renaming the class or reordering its songs therefore changes the
    // seeds, while an unchanged class keeps them.
    std::vector<PlacedCue> cues =
        Choreograph(song, intensity, {i, count}, SeedOf(source.name + "/" + std::to_string(i)));
    std::vector<TimedMove> timed;
    for (const PlacedCue& cue : cues) timed.push_back(cue.timed);
    // The choreography is checked as a whole before any of it is stored; one fault rejects the
    // class instead of dropping the cue.
    if (auto fault = FindBodyFault(timed)) {
      throw std::runtime_error(source.source + ": song " + song.id + ": " + fault->reason);
    }
    SongDefinition definition;
    definition.trackDataName = song.id;
    auto& actions = definition.musicActionList.emplace();
    // Tempo and audio, both at time 0, go in ahead of the cues.
    actions.push_back(std::make_unique<MusicActionBPM>(static_cast<float>(song.bpm), 0.0));
    actions.push_back(std::make_unique<MusicActionAudio>("", song.id, 0.0));
    for (const PlacedCue& cue : cues) {
      actions.push_back(std::make_unique<MusicActionMoveCue>(
          cue.timed.move, static_cast<float>(cue.beatNumber), cue.timed.time));
    }
    workout.songs->push_back(std::move(definition));
    // One entry per song, in the order of `workout.songs`, so that `PreSave` can be given the
    // genre and duration the song definitions are not given here.
    facts.push_back(
        {static_cast<TrackGenre>(GenreMask(song.genre)), static_cast<float>(song.duration)});
  }
  workout.PreSave(facts);
  return workout;
}

// `ordered_json` writes keys in the order they are assigned, so the text is stable between builds.
// Numbers pass through `float`, which shows in the output: 0.1 is written as 0.10000000149011612.
std::string TrackDefinitionJson(const SongFacts& song) {
  ordered_json json;
  json["trackId"] = {{"trackId", song.id}};
  json["firstBeatStartDelay"] = static_cast<float>(song.firstBeat);
  json["tagLibArtist"] = song.artist;
  json["tagLibTitle"] = song.title;
  json["duration"] = static_cast<float>(song.duration);
  json["bpm"] = static_cast<float>(song.bpm);
  json["genreMask"] = GenreMask(song.genre);
  json["audioClipStatus"] = 0;
  return json.dump(2);
}

// Fills the beats and bars first, then the segments, and last links beats to segments, since a
// segment's range is stated in beat indices.
std::string TrackDataJson(const SongFacts& song) {
  BeatStructureMadmom structure;
  float length = static_cast<float>(song.BeatLength());
  float bpm = static_cast<float>(song.bpm);
  std::vector<BeatInfo>& beats = structure._beatList._beats;
  for (size_t i = 0; i < song.beats.size(); ++i) {
    const SongBeat& beat = song.beats[i];
    beats.emplace_back(static_cast<int>(i), static_cast<float>(beat.time),
                       static_cast<float>(song.SectionAt(beat.time).energy), length, bpm,
                       beat.position, i + 1 == song.beats.size());
    // A bar opens at each beat in position 1, so beats ahead of the first downbeat belong to no
    // bar. Its duration is four nominal beats, not the measured gap to the next downbeat: 2 s for
    // a beat length of 0.5 s.
    if (beat.position == 1) {
      Zentri::Bar bar;
      bar._startTime = static_cast<float>(beat.time);
      bar._duration = 4 * length;
      bar._beatIndex = static_cast<int>(i);
      bar._avgEnergy = static_cast<float>(song.SectionAt(beat.time).energy);
      structure._barList._bars.push_back(bar);
    }
  }
  structure._beatList.AverageBpm = bpm;
  structure.AverageBpm = bpm;
  for (const SongSection& section : song.sections) {
    Segment segment(static_cast<float>(section.start),
                    static_cast<float>(section.end - section.start));
    // Sections are half-open: a beat exactly at `start` is in, one exactly at `end` belongs to
    // what follows. With beats at 0, 0.5, 1 and 1.5, a section from 0.5 to 1.5 starts at index 1
    // and has 2 beats.
    auto first = std::find_if(song.beats.begin(), song.beats.end(),
                              [&](const SongBeat& b) { return b.time >= section.start; });
    // Searching on from `first` keeps the count from going negative; a section without beats gets
    // 0.
    auto last = std::find_if(first, song.beats.end(),
                             [&](const SongBeat& b) { return b.time >= section.end; });
    segment._startBeatIndex = static_cast<int>(first - song.beats.begin());
    segment._numBeats = static_cast<int>(last - first);
    segment._averageEnergy = static_cast<float>(section.energy);
    segment._energyLevel = LevelOf(section.energy);
    structure._segmentList._segments.push_back(segment);
  }
  // Runs once the segments are complete. If ranges overlap, the later segment wins; a beat outside
  // all of them keeps its initial `_segment`.
  for (BeatInfo& beat : beats) {
    for (const Segment& segment : structure._segmentList._segments) {
      if (beat._index >= segment._startBeatIndex &&
          beat._index < segment._startBeatIndex + segment._numBeats) {
        beat._segment = segment;
      }
    }
  }
  ordered_json json;
  json["trackId"] = {{"trackId", song.id}};
  json["originalFilePath"] = "";
  json["originalTrackName"] = song.title;
  json["originalArtist"] = song.artist;
  json["duration"] = static_cast<float>(song.duration);
  json["bpm"] = bpm;
  // `front()` needs at least one beat, which `ParseSongFacts` ensures.
  json["firstBeatOffset"] = static_cast<float>(song.beats.front().time);
  json["locationMode"] = 3;
  json["beatStrucureJSON"] = engine::ToJson(structure);
  return json.dump();
}

// Cuts the 32 hex digits of the digest into the 8-4-4-4-12 groups of a GUID; that fixed shape is
// why the parse result is dereferenced unchecked. The package name is hashed too, so a song
// shipped in two packages has different ids in each.
Tabrix::IO::Guid EntryId(const std::string& packageName, const std::string& key) {
  std::string hex = platform::Md5Hex(packageName + "/" + key);
  std::string text = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
                     hex.substr(16, 4) + "-" + hex.substr(20);
  return *Tabrix::IO::Guid::Parse(text);
}

// "Don't Stop" becomes "Don_t Stop.ogg".
std::string IntroEntryName(const std::string& workoutName) {
  std::string name = workoutName;
  std::replace(name.begin(), name.end(), '\'', '_');
  return name + ".ogg";
}

std::vector<Tabrix::IO::PackageEntry> BuildPackageEntries(const std::string& packageName,
                                                          const std::string& displayName,
                                                          const ClassLibrary& library,
                                                          const SongShelf& songs) {
  // These pointers refer to the library's own elements, so `library` must stay unchanged while
  // they are in use.
  std::vector<const ClassSource*> classes;
  for (const ClassSource& source : library.classes) {
    if (source.package == packageName) classes.push_back(&source);
  }
  if (classes.empty()) throw std::runtime_error(packageName + ": no class names this package");

  std::vector<Tabrix::IO::PackageEntry> entries;
  // Stems in order of first use across the package; it decides which songs are written at the end
  // and in what order.
  std::vector<std::string> songOrder;
  ordered_json index;
  index["packageName"] = packageName;
  index["workoutList"] = ordered_json::array();
  double packageSeconds = 0;
  for (const ClassSource* source : classes) {
    WorkoutPlaylist workout = BuildWorkout(*source, songs);
    const std::string& name = workout.definition->workoutName;
    packageSeconds += workout.definition->duration;
    Tabrix::IO::Guid fileId = EntryId(packageName, "workout/" + name);
    entries.push_back({fileId, name + ".workout.json", workout.ToJSON()});
    Speech speech = Speak(source->intro, library.TrainerOf(*source).voice);
    entries.push_back({EntryId(packageName, "intro/" + name), IntroEntryName(name),
                       EncodeOggVorbis(speech.samples, speech.sampleRate, name, source->trainer)});

    ordered_json listed;
    listed["workoutName"] = name;
    listed["workoutID"] = workout.workoutId().Text();
    listed["fileID"] = fileId.ToString();
    listed["songList"] = ordered_json::array();
    // Starts afresh for each class. A class that plays a, b, a lists a and b once each, while its
    // workout still holds three songs.
    std::set<std::string> listedSongs;
    for (const std::string& stem : source->songs) {
      const SongFacts& song = songs.Get(stem, source->source);
      if (std::find(songOrder.begin(), songOrder.end(), stem) == songOrder.end()) {
        songOrder.push_back(stem);
      }
      if (!listedSongs.insert(stem).second) continue;
      // The id keys built here ("ogg/", "data/", "definition/" plus the song id) must match those
      // of the song entries below, or the index would point at nothing.
      listed["songList"].push_back(
          {{"trackName", song.id},
           {"imageData", false},
           {"oggFile", true},
           {"trackData", true},
           {"trackDefinition", true},
           {"imageFileID", ""},
           {"oggFileID", EntryId(packageName, "ogg/" + song.id).ToString()},
           {"dataFileID", EntryId(packageName, "data/" + song.id).ToString()},
           {"definitionFileID", EntryId(packageName, "definition/" + song.id).ToString()}});
    }
    index["workoutList"].push_back(listed);
  }
  index["intensity"] = PackageIntensity(classes);
  index["durationSeconds"] = packageSeconds;
  index["displayName"] = displayName;
  // The index goes in last because its intensity and total duration need the classes processed,
  // yet it has to be the first entry.
  entries.insert(entries.begin(),
                 {EntryId(packageName, "index"), "PackageIndex.json", index.dump(2)});

  for (const std::string& stem : songOrder) {
    const SongFacts& song = songs.Get(stem, packageName);
    entries.push_back({EntryId(packageName, "definition/" + song.id), song.id + ".wdef.txt",
                       TrackDefinitionJson(song)});
    entries.push_back(
        {EntryId(packageName, "data/" + song.id), song.id + ".trackdata.txt", TrackDataJson(song)});
    entries.push_back({EntryId(packageName, "ogg/" + song.id), song.id + ".ogg",
                       ReadBytes(songs.music.at(stem))});
  }
  return entries;
}

}  // namespace builder
