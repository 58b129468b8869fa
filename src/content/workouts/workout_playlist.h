// A choreographed class or a player's own playlist: a header and the songs in playing order, each
// naming its track and carrying its music actions. Stored as compact JSON in
// "<workoutName>.workoutplaylist.txt" files and in content packages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/workouts/workout_id.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/records/record.h"
#include "music/actions/music_action.h"
#include "music/actions/music_action_list_serializer.h"

namespace Zentri::WorkoutDefinition {

class TrackDefinition;
enum class AudioClipStatus : std::int32_t;

enum class WorkoutStyle : std::int32_t {
  Undefined = 0,
  Speed = 1,
  Power = 2,
  Endurance = 3,
  SuperEndurance = 4,
  Survival = 5,
  Beginner = 6,
};

/// A bit mask: a workout's genre is the OR of its songs'.
enum class TrackGenre : std::int32_t { None = 0, Pop = 1, Rock = 2, Electronic = 4, HipHop = 8 };

inline TrackGenre operator|(TrackGenre a, TrackGenre b) {
  return static_cast<TrackGenre>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

enum class WorkoutType : std::int32_t { Kordo_Workout = 0, Kordo_Playlist = 1 };

/// Where content is read from: player files, packed resources, the authoring tools' folders,
/// content packages; MyWorkout is read like Workouts.
enum class LocationMode : std::int32_t {
  PlayerData = 0,
  Workouts = 1,
  Editor = 2,
  Downloadable = 3,
  MyWorkout = 4,
};

/// Its value name is the folder name under the workout folders.
enum class Game : std::int32_t { Kordo = 0 };

inline constexpr std::string_view kWorkoutFileSuffix = ".workoutplaylist.txt";

// The header and the song record are spelled WorkoutPlaylist::WorkoutInfo and
// WorkoutPlaylist::SongDefinition.
struct WorkoutInfo {
  std::string workoutName = "Undefined";
  Game game = Game::Kordo;
  WorkoutStyle workoutStyle = WorkoutStyle::Undefined;
  std::string authorName = "author";
  /// Derived before saving.
  TrackGenre trackGenre = TrackGenre::None;
  std::string leaderboardId = "undefined";
  std::int32_t sonyLeaderboardId = -1;
  /// Kept and written back; identity is the id derived from workoutName, never this.
  std::string workoutId;
  /// Any song holds a dodge or squat cue; derived before saving.
  bool hasSquats = false;
  bool hasJumps = false;
  WorkoutType workoutType = WorkoutType::Kordo_Workout;
  /// Sum of the songs' track durations, in seconds.
  float duration = 0;

  KORDO_FIELDS(workoutName, game, workoutStyle, authorName, trackGenre, leaderboardId,
               sonyLeaderboardId, workoutId, hasSquats, hasJumps, workoutType, duration)
};

struct SongDefinition {
  /// The track id of the song.
  std::string trackDataName = "Undefined";
  /// Stored form of the actions; rebuilt from musicActionList whenever the record is written.
  MusicActions::MusicActionListSerializable serialisedActionList;
  /// The live actions, rebuilt from serialisedActionList when the record is read.
  std::optional<MusicActions::MusicActionList> musicActionList;
  /// The track library's definition of trackDataName, resolved when first needed and shared
  /// with every other user of the track; the playlist store gives its songs their own.
  std::shared_ptr<TrackDefinition> trackDefinition;

  SongDefinition() = default;
  SongDefinition(const SongDefinition& other);
  SongDefinition& operator=(const SongDefinition& other);
  SongDefinition(SongDefinition&&) = default;
  SongDefinition& operator=(SongDefinition&&) = default;

  /// The first audio action of the list, or null.
  MusicActions::MusicActionAudio* GetFirstAudioAction() const;
  /// Destroys the clip of the first audio action, when it has one, then frees the audio of the
  /// track definition, when it was resolved.
  void ClearSongAudioClips();
  /// The track definition, resolved through the track library when missing; null for a track the
  /// library does not know (or before it exists).
  TrackDefinition* ResolveTrackDefinition();
  /// The audio status of the resolved definition; Failed when the track is unknown.
  AudioClipStatus AudioStatus() const;
  /// Sets the type of the move cue on this channel and beat, adds one when there is none, or
  /// with MoveType::None deletes it; then re-times the song by its track's tempo.
  void EditMoveAction(MusicActions::MoveChannel channel, float beatNumber,
                      MusicActions::MoveType moveType, float bpm, float firstBeatStartDelay);
  /// Sorts the actions by beat; move cues start at 60 / bpm x beat + firstBeatStartDelay,
  /// audio and tempo actions at 0, messages keep their times.
  void RecalculateCueTiming(float bpm, float firstBeatStartDelay);

  KORDO_FIELDS(trackDataName, serialisedActionList)
};

/// What an edit of a playlist's songs tells analytics: "playlist_add_song" or
/// "playlist_remove_song" with the playlist's id, the song, the song count and the total length
/// after the edit.
struct PlaylistSongEdit {
  std::string eventName;
  std::string playlistId;
  std::string songName;
  int numSongs = 0;
  float totalPlaylistTime = 0;
};

class WorkoutPlaylist {
 public:
  /// Raised by AddSong(song) and RemoveSong; the analytics connect to it.
  static inline engine::Static<engine::Event<const PlaylistSongEdit&>> onSongListEdited;

  using WorkoutInfo = Zentri::WorkoutDefinition::WorkoutInfo;
  using SongDefinition = Zentri::WorkoutDefinition::SongDefinition;

  /// What the track of one song adds to the header.
  struct SongTrackFacts {
    TrackGenre genreMask = TrackGenre::None;
    float duration = 0;
  };

  /// Absent until loaded or set by the record's creator.
  std::optional<WorkoutInfo> definition;
  std::optional<std::vector<SongDefinition>> songs;

  /// Fills the record from JSON text; empty text changes nothing, and so does text that is not a
  /// JSON object (logged as an error, false).
  bool LoadFromJSON(std::string_view jsonString);
  /// LoadFromJSON of the file's text.
  bool LoadFromPath(const std::filesystem::path& path);
  /// The whole text of the file; empty when it is missing or empty.
  static std::string WorkoutJsonFromPath(const std::filesystem::path& workoutPath);

  WorkoutId workoutId() const;

  /// Derives trackGenre, duration and hasSquats; `songTracks` holds the facts of each song's
  /// track, in song order (a song past its end adds nothing).
  void PreSave(std::span<const SongTrackFacts> songTracks);
  /// PreSave with the facts of each song's track from the track library.
  void PreSave();
  /// PreSave, then the catalogue's SaveWorkout at that place.
  bool Save(LocationMode locationMode);
  /// Writes "<folder>/<workoutName>.workoutplaylist.txt", rebuilding the stored action lists
  /// first. Logs "Path failure" and writes nothing when the folder is missing, and refuses a
  /// name that is empty or does not make one plain file name in it.
  bool SaveToPath(const std::filesystem::path& folder);
  /// The compact JSON that SaveToPath writes, with the stored action lists rebuilt.
  std::string ToJSON();

  /// Appends the song and raises onSongListEdited.
  void AddSong(SongDefinition song);
  /// Appends a song of the track, without an event or a new length.
  SongDefinition& AddSong(std::string_view trackId);
  /// Removes the song and raises onSongListEdited; nothing for an index outside the list.
  void RemoveSong(std::size_t index);
  void ClearAllAudioClips();
  /// The sum of the durations of the songs whose track the library knows, also stored as the
  /// header's duration; 0 without songs.
  float CalcTotalLength();

  /// Loads the audio of one song and gives it to the song's first audio action. The record must
  /// outlive the routine. A song that is missing, whose track is unknown or whose audio does not
  /// load logs "Preload failed"; its AudioStatus() then tells the caller.
  engine::Routine PreloadTrack(std::size_t songIndex);
  /// The same for every song: the loads start one after another, then each is awaited in turn.
  engine::Routine PreloadTracks();

  void VisitFields(engine::FieldVisitor& v);

 private:
  void PostSongListEdit(std::string eventName, std::string songName);
};

/// The workout catalogue's list. Entries keep their place until the list is next loaded.
using WorkoutList = std::vector<WorkoutPlaylist>;

}  // namespace Zentri::WorkoutDefinition
