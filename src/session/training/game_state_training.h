// Training on the player's own music: on entry the cues of every song of the playlist are
// written from the song's analysed beats at the intensity the profile holds; then the songs play
// one after another, with a rest cue once a song's moves are done and a stance change and a short
// gap between songs. The clock counts the whole playlist down from the start. After the last
// song the result is stored and the results follow; left early, what was played is stored as an
// unfinished result, once.
#pragma once

#include <memory>

#include "content/workouts/workout_playlist.h"
#include "engine/core/routine.h"
#include "session/states/session_game_state.h"

namespace Zentri {

class GameStateTraining : public SessionGameState {
 public:
  /// The workout id that training results are stored under.
  static constexpr const char* kStatsId = "Training Mode";
  /// Seconds between a song's end and the next one's start.
  static constexpr double kSongGap = 2.0;

  std::shared_ptr<WorkoutDefinition::WorkoutPlaylist> playlist;
  /// The song playing; once the last has ended, how many were played.
  int songCount = 0;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override;
  void OnUnPauseState() override;

  /// Shows "Track n/m" on the HUD's little text.
  static void OnNewSong(int index, int count);

 protected:
  void LogResult(const Profiles::SessionSummary& summary) const override;

 private:
  engine::Routine StartFirstSong();
  engine::Routine NextSong();
  engine::Routine PlayFinishAndExit();
  /// Loads song `index`'s music and starts its timeline; false when its audio failed.
  engine::Routine PlaySong(int index, bool& started);
  void OnActionsEnd();
  void OnTrackFinished();

  engine::ListenerId actionsEndListener_ = 0;
  engine::ListenerId sequenceEndListener_ = 0;
};

}  // namespace Zentri
