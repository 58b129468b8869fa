// A class: the chosen workout's songs one after another, each a timeline on the audio clock, with
// an optional spoken introduction before the first. It runs the session clock and the calorie
// count, counts every cue into the running statistics, pauses and resumes everything, and when
// the last song has ended stores the result and moves on to the results. Left early (quit,
// restart, lost audio) it stores what was played as an unfinished result, once.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "content/packages/ogg_conversion.h"
#include "content/workouts/workout_playlist.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "session/states/session_game_state.h"
#include "session/stats/current_workout.h"

namespace engine {
class Text;
}

namespace Zentri {

class StanceTextView;

class GameStateExercise : public SessionGameState {
 public:
  /// Seconds between the end of one song and the start of the next.
  static constexpr double kSongGap = 2.0;
  /// The first song follows the introduction once this much of it has played.
  static constexpr double kIntroShare = 0.95;
  std::shared_ptr<WorkoutDefinition::WorkoutPlaylist> workout;
  int currentSong = 0;
  engine::Ref<engine::AudioSource> introAudioSource;
  /// The label that names the class on its results: the class's name is rendered into the
  /// glyph atlas as the class starts, so that the results open without rendering it.
  engine::Ref<engine::Text> resultsClassName;
  bool hasStarted = false;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override;
  void OnUnPauseState() override;
  void EmergencyExit() override;

  void Awake() override;

 protected:
  void LogResult(const Profiles::SessionSummary& summary) const override;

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
  /// Lets the music of song `index`, made ready as the class started, be read and decoded.
  void StartLoadingSong(int index);
  void OnSequencerTrackFinished();
  /// Times and copies every song's moves as the class starts and starts loading the music of
  /// every song after the first, for each song to start with its copy and its clip ready.
  void PrepareSongs();

  /// A song's moves, timed and copied ahead, and the tempo they were timed at.
  struct PreparedSong {
    std::shared_ptr<MusicActions::MusicActionList> actions;
    float bpm = 0;
    float firstBeatStartDelay = 0;
  };
  std::vector<PreparedSong> prepared_;
  engine::Ref<StanceTextView> stanceView_;
  double introLength_ = 0;

  // Set by the decoder's worker: declared before the decoder so that it outlives it.
  std::atomic<bool> introReady_{false};
  std::unique_ptr<DLC::OggConversion> oggConverter_;
  /// The trainer's introduction, decoded for this class only.
  engine::Ref<engine::AudioClip> introClip_;
  engine::ListenerId sequenceEndListener_ = 0;
};

}  // namespace Zentri
