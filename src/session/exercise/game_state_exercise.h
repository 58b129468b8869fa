// A class: the chosen workout's songs one after another, each a timeline on the audio clock, with
// an optional spoken introduction before the first. It runs the session clock and the calorie
// count, counts every cue into the running statistics, pauses and resumes everything, and when
// the last song has ended stores the result and moves on to the results. Left early (quit,
// restart, lost audio) it stores what was played as an unfinished result, once.
#pragma once

#include "profiles/results/workout_results.h"

#include <atomic>
#include <functional>
#include <memory>

#include "content/packages/ogg_conversion.h"
#include "content/workouts/workout_playlist.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "music/actions/music_action.h"
#include "profiles/results/session_stats.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "session/states/game_state.h"
#include "session/stats/current_workout.h"

namespace Zentri {

namespace MusicActions {
class MusicActionSequencer;
}
class CuePerformer;

class GameStateExercise : public GameState {
 public:
  /// Seconds between the end of one song and the start of the next.
  static constexpr double kSongGap = 2.0;
  /// The first song follows the introduction once this much of it has played.
  static constexpr double kIntroShare = 0.95;
  /// The scene's timeline; found when the state starts when the scene leaves it empty.
  engine::Ref<MusicActions::MusicActionSequencer> sequencer;
  std::shared_ptr<WorkoutDefinition::WorkoutPlaylist> workout;
  /// The session as the statistics history keeps it.
  Profiles::SessionStats currentSessionStats;
  int currentSong = 0;
  engine::Ref<engine::AudioSource> introAudioSource;
  bool hasStarted = false;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override;
  void OnUnPauseState() override;
  void EmergencyExit() override;

  GameStateExercise();
  ~GameStateExercise() override;

  void Awake() override;
  void Update() override;

  /// Whether the running session's result has been stored (finished or not).
  bool ResultStored() const { return resultStored_; }

 private:
  engine::Routine Introduction();
  engine::Routine PlayNextSongOrStop();
  engine::Routine PlayFinishAndExit();
  /// Loads the music of song `index`; false when its audio failed.
  engine::Routine LoadSong(int index, bool& loaded);
  engine::Routine LoadAndStartFirstSong();
  /// In a multiplayer room: the first song starts once every player's game has loaded it.
  engine::Routine StartTogether();
  void StartFirstSong();
  void PlaySong(int index);
  void OnSequencerTrackFinished();
  void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                      MusicActions::MoveAction move);
  void Unsubscribe();
  /// Stores the running session's result unless it has been stored already.
  void StoreResult();

  std::unique_ptr<CuePerformer> performer_;
  // Set by the decoder's worker: declared before the decoder so that it outlives it.
  std::atomic<bool> introReady_{false};
  std::unique_ptr<DLC::OggConversion> oggConverter_;
  bool resultStored_ = false;
  bool sessionBegan_ = false;
  engine::ListenerId sequenceEndListener_ = 0;
  engine::ListenerId cueListener_ = 0;
  engine::ListenerId streakListener_ = 0;
  engine::ListenerId timerStartListener_ = 0;
};

/// The running session as it is stored: its figures in CurrentWorkout and the counters.
Profiles::SessionSummary RunningSessionSummary();

/// Stores a session that began: in the current profile's results, and in the device's history
/// for the activity charts.
void StoreSessionResult(const Profiles::SessionSummary& summary);

}  // namespace Zentri
