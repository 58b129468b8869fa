// Turns class sources and rendered songs into what a content package holds: each class's
// workout with its choreography, the spoken introduction, and every song's track definition,
// analysed track data and music, under the entry names and index the game looks them up by.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "class_source.h"
#include "content/page_writer.h"
#include "content/pagestore/guid.h"
#include "content/workouts/workout_playlist.h"
#include "song_facts.h"

namespace builder {

/// Songs by file stem: the facts and the path of the Ogg beside them.
struct SongShelf {
  std::map<std::string, SongFacts> facts;
  std::map<std::string, std::filesystem::path> music;
  const SongFacts& Get(const std::string& stem, const std::string& askedBy) const;
};

/// Every "<stem>.json" of `folder` with its "<stem>.ogg".
SongShelf ReadSongShelf(const std::filesystem::path& folder);

/// The class's workout: header, songs in order, each with its tempo and audio actions and its
/// choreographed cues. Raises `std::runtime_error` when a song is unknown or a cue breaks a
/// rule of `FindBodyFault`.
Zentri::WorkoutDefinition::WorkoutPlaylist BuildWorkout(const ClassSource& source,
                                                        const SongShelf& songs);

std::string TrackDefinitionJson(const SongFacts& song);
/// The analysed track data, with the beat structure as the game reads it back: every beat with
/// its place in the bar, the bars, and one segment per section with its energy level.
std::string TrackDataJson(const SongFacts& song);

/// The entry identifier of `key` in package `packageName`: the same from build to build.
Tabrix::IO::Guid EntryId(const std::string& packageName, const std::string& key);

/// The name of a workout's introduction entry: apostrophes written as "_", then ".ogg".
std::string IntroEntryName(const std::string& workoutName);

/// All entries of one package: its index first, then for each class its workout and
/// introduction, then each song once with its definition, track data and music.
std::vector<Tabrix::IO::PackageEntry> BuildPackageEntries(const std::string& packageName,
                                                          const std::string& displayName,
                                                          const ClassLibrary& library,
                                                          const SongShelf& songs);

}  // namespace builder
