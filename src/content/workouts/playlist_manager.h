// The player's own playlists: workout records of type Kordo_Playlist, one compact JSON file each
// in the player's workout folder, named by the playlist. The store reads them at start, creates,
// renames, deletes and shuffles them, and adds songs through a queue that takes one song at a
// time, in call order; the menus' playlist editor drives it. Every change that must last is
// written when it is made.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tracks/track_definition.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutDefinition {

class PlaylistManager : public engine::Component {
 public:
  using Playlist = std::shared_ptr<WorkoutPlaylist>;

  /// The playlist editor offers no new playlist at this many.
  static constexpr int MAX_NUM_ENTRIES = 20;
  static inline engine::Static<PlaylistManager*> instance{nullptr};

  /// One queued song addition.
  struct PlaylistToAdd {
    Playlist playlistToAdd;
    /// Made with the request; its track definition is new and Pending.
    SongDefinition songToAdd;
    /// An audio file, or the id of a track that is known already.
    std::string originalFilePath;
    LocationMode location = LocationMode::PlayerData;
    /// The analysis asked for a track that is not known yet.
    std::shared_ptr<TrackData> trackData;
  };

  /// The player's workout folder.
  std::string playlistsPath;
  /// The playlists in load order, then creation order.
  std::vector<Playlist> workoutPlaylists;
  bool isProcessing = false;
  /// Raised once each time the queue runs empty; its listeners are then dropped.
  engine::Event<> onTrackAdditionComplete;
  /// Raised with the file and the reason when a song could not be added.
  engine::Event<const std::string&, const std::string&> onTrackAdditionFailed;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const std::vector<Playlist>& GetAllWorkoutPlaylists() const { return workoutPlaylists; }
  /// A playlist in memory (written when next exported) with a default header. An empty name is
  /// replaced by GeneratePlaylistName(); a name that cannot be a file name or that another
  /// playlist has is refused (null, logged).
  Playlist AddNewPlaylist(std::string_view name);
  /// "playlist", else "playlist 1", "playlist 2", ...: the first that no playlist uses.
  std::string GeneratePlaylistName() const;
  bool IsIdInPlaylists(std::string_view id) const;
  Playlist GetPlaylistByName(std::string_view name) const;
  /// Why a playlist could not take `name` ("" when it can): empty, not a plain file name, or
  /// another playlist's.
  std::string WhyNameIsRefused(std::string_view name, const WorkoutPlaylist* renamed) const;

  /// Renames with the files: the file under the new name is written before the old one goes.
  /// The same name writes nothing; a refused name (see WhyNameIsRefused) changes nothing, and so
  /// does a failed write. False when the playlist does not have the new name afterwards.
  bool PlaylistEditName(const Playlist& playlist, std::string_view newName);
  /// Renames in memory only, with the same refusals.
  bool RenamePlaylist(const Playlist& playlist, std::string_view newName);
  /// Deletes the playlist's file and the playlist, then rewrites the others' files.
  void DeletePlaylist(const Playlist& playlist);
  void DeletePlaylist(std::string_view playlistName);

  /// Queues a song for the playlist: `fileName` is an audio file or a known track's id. A known
  /// track is added within the call when the queue is idle; a new one waits for its analysis.
  void PlaylistAddEntry(const Playlist& playlist, const std::string& fileName,
                        LocationMode location);
  int ParsingQueueSize() const { return static_cast<int>(playlistQueue_.size()); }
  /// Removes the first song of the file's track (its name without extension) and writes the
  /// playlist.
  void PlayistRemoveEntry(const Playlist& playlist, const std::string& filePath);
  /// Shuffles the songs in memory.
  void ShufflePlaylistTracks(const Playlist& playlist);
  /// The track library's definition of each song (null for a track it does not know), which each
  /// song takes; nothing for a missing playlist or song list.
  std::optional<std::vector<std::shared_ptr<TrackDefinition>>> ReturnPlaylistTrackDefinitions(
      const Playlist& playlist);

  /// Writes the playlist's file; false, logged, when it cannot be written.
  bool ExportPlaylistJson(const Playlist& playlist);
  void Saveplaylists();
  /// Deletes the file of that name, when there is one.
  void DeleteJsonFile(const std::string& workoutName);

  /// Reads every playlist file; one that does not read is logged and left as it is.
  void LoadWorkoutPlaylists();
  std::vector<Playlist> LoadAllWorkoutPlaylistsFromDisk() const;

  /// The older playlist saves: "*.playlist.txt" in the writable data folder's "Playlists", one
  /// audio file path a line.
  static std::vector<std::string> GetAllOldSaves();
  /// The lines of an old save that name files that still exist, in order.
  static std::vector<std::string> ReturnSongPathsFromOldSavePath(const std::string& saveFilePath);

 private:
  engine::Routine GiveSongsTheirTracks();
  void ProcessHead();
  engine::Routine AwaitAnalysis();
  void AddAndExport(PlaylistToAdd& entry, const std::string& trackId);
  void FinishEntry();
  bool IsListed(const Playlist& playlist) const;

  std::deque<PlaylistToAdd> playlistQueue_;
  /// Why the song being added failed.
  std::string failure_;
};

}  // namespace Zentri::WorkoutDefinition
