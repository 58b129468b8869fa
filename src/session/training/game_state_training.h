// Training on the player's own music: on entry the cues of every song of the playlist are
// written from the song's analysed beats at the intensity the profile holds; then the songs play
// one after another, with a rest cue once a song's moves are done and a stance change and a short
// gap between songs. The clock counts the whole playlist down from the start. After the last
// song the result is stored and the results follow; left early, what was played is stored as an
// unfinished result, once.
#pragma once

#include <memory>

#include "content/workouts/workout_playlist.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "music/actions/music_action.h"
#include "profiles/results/session_stats.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "session/states/game_state.h"

namespace Zentri {

namespace MusicActions {
class MusicActionSequencer;
}
class CuePerformer;

class GameStateTraining : public GameState {
 public:
  /// The workout id that training results are stored under.
  static constexpr const char* kStatsId = "Training Mode";
  /// Seconds between a song's end and the next one's start.
  static constexpr double kSongGap = 2.0;

  engine::Ref<MusicActions::MusicActionSequencer> sequencer;
  std::shared_ptr<WorkoutDefinition::WorkoutPlaylist> playlist;
  Profiles::SessionStats currentSessionStats;
  /// The song playing; once the last has ended, how many were played.
  int songCount = 0;

  GameStateTraining();
  ~GameStateTraining() override;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override;
  void OnUnPauseState() override;
  void Update() override;

  /// Shows "Track n/m" on the HUD's little text.
  static void OnNewSong(int index, int count);
  void Rest();
  void SwitchStance();

  bool ResultStored() const { return resultStored_; }

 private:
  engine::Routine StartFirstSong();
  engine::Routine NextSong();
  engine::Routine PlayFinishAndExit();
  /// Loads song `index`'s music and starts its timeline; false when its audio failed.
  engine::Routine PlaySong(int index, bool& started);
  void OnActionsEnd();
  void OnTrackFinished();
  void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                      MusicActions::MoveAction move);
  void Unsubscribe();
  void StoreResult();
  void Leave();

  std::unique_ptr<CuePerformer> performer_;
  bool sessionBegan_ = false;
  bool resultStored_ = false;
  engine::ListenerId cueListener_ = 0;
  engine::ListenerId actionsEndListener_ = 0;
  engine::ListenerId sequenceEndListener_ = 0;
  engine::ListenerId streakListener_ = 0;
};

}  // namespace Zentri
