// The desktop workout editor's model: the workouts of the editor folder, the one being edited
// (its header and its songs), saving it, and the tempo check that repairs songs whose cues were
// written on half beats. The editor's scene shows what it holds and calls its operations.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutEditor {

class WorkoutEditor : public engine::Component {
 public:
  using WorkoutPlaylist = WorkoutDefinition::WorkoutPlaylist;
  using SongDefinition = WorkoutDefinition::SongDefinition;

  /// The name a new workout starts with.
  static constexpr const char* kNewWorkoutName = "EditorTest";

  static inline engine::Static<WorkoutEditor*> instance{nullptr};
  /// The folder of audio files that ImportFolder analyses, and the folder of cue lists that
  /// FixCues applies; settings of the editor, empty when not given.
  static inline engine::Static<std::string> importFolder;
  static inline engine::Static<std::string> cueFixFolder;

  /// The workout being edited, or none.
  std::optional<WorkoutPlaylist> currentPlaylist;
  /// Index of the song being processed or edited.
  int selectedSong = -1;
  /// The names of the editor folder's workouts, in catalogue order, after OnLoadPlaylist.
  std::vector<std::string> workoutNames;
  /// The workout list is showing (after OnLoadPlaylist, until a workout is chosen).
  bool playlistPanelShown = false;
  /// The song panel is showing, on the song at selectedSong.
  bool songPanelShown = false;
  /// The dialog's text; empty when the dialog is hidden.
  std::string dialogText;
  /// A maintenance routine or an import is at work; the panels say so.
  bool busy = false;
  /// Raised whenever what the panels show has changed.
  engine::Event<> onChanged;

  /// Makes the editor folder with its "Kordo", "TrackData" and "AudioFiles" folders.
  void Awake() override;
  void OnDestroy() override;

  /// Reloads the catalogue from the editor folder and lists its workouts once it has loaded.
  void OnLoadPlaylist();
  /// A new, empty workout named kNewWorkoutName becomes the current one.
  void OnNewPlaylist();
  /// The first workout of the catalogue with this name becomes the current one; none, nothing.
  void Load(const std::string& workoutName);
  /// Writes the current workout into the editor folder. A name that cannot be a file name is
  /// refused with a message in the dialog; false when nothing was written.
  bool OnSave();
  /// Copies the header fields into the current workout, unless the fields are being filled
  /// from it. A Sony id that is not a whole number leaves that id as it was.
  void OnEditWorkoutField(const std::string& workoutName, const std::string& authorName,
                          const std::string& leaderboardId, const std::string& sonyLeaderboardId);
  /// Removes the song at this index.
  void DeleteSong(std::size_t index);
  /// Appends a song of a track that has a track definition: a tempo action with the track's
  /// BPM and its audio action, both at beat 0.
  void AddTrackData(std::shared_ptr<WorkoutDefinition::TrackDefinition> track);
  /// Appends a song for an audio file: it is converted and analysed into the editor folder
  /// while the dialog says so. A file that cannot be analysed leaves the workout as it was.
  void AddSongFromBrowser(const std::string& fileName);
  /// Opens the song editor on the song at this index.
  void EditSong(std::size_t index);
  /// Back from the song editor to the workout.
  void SwitchToPlaylist();
  /// Halves the cue beats of one song; its audio and tempo actions go to beat 0.
  void DoubleBeatFixup(std::size_t track);
  /// Reloads the editor folder's workouts and, one workout a frame, saves each whose header's
  /// duration differs from the sum of its tracks' durations with that sum.
  void ValidateAllWorkouts();
  /// Makes a track definition for every track data of the editor folder that lacks one, and
  /// draws every track's waveform bytes again.
  void BulkImport();
  /// Analyses every MP3 file of importFolder that has not been analysed yet.
  void ImportFolder();
  /// Applies the cue lists of cueFixFolder, one file per workout of the same name, and saves
  /// those workouts.
  void FixCues();
  /// Checks every song's tempo (repairing cues written on half beats) and tells the panels.
  void RefreshWorkoutPanel();

  /// The header fields' texts, as the panel shows them.
  std::vector<std::string> HeaderTexts() const;
  /// What the song row shows: the track's title, or its id when the track is unknown.
  static std::string SongTitle(SongDefinition& song);

 private:
  engine::Routine ListWorkouts();
  engine::Routine Validate();
  engine::Routine WaitForImport(std::size_t index);
  engine::Routine RebuildTracks();
  engine::Routine ImportFiles(std::string folder);
  engine::Routine FixCueFiles(std::string folder);
  /// Shows what the editor is doing in the dialog, in the player's language.
  void Say(const std::string& key, const std::string& english, bool busyNow);
  /// Logs the song's last cue beat against its length in beats and halves the beats of a song
  /// whose cues run past one and a half times its length.
  void CheckTempo(std::size_t index);

  bool ignoreUpdates_ = false;
};

}  // namespace Zentri::WorkoutEditor
