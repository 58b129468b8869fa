// The base of the states that play a session on the timeline: a class, survival and training. It
// lends the timeline the cue performer, counts every spawned and hit cue into the running
// statistics, keeps the session clock, pauses and resumes the cues with the counters, and stores
// the session's result once, finished or not.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "music/actions/music_action.h"
#include "profiles/results/session_stats.h"
#include "profiles/results/workout_results.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "session/states/game_state.h"

namespace Zentri {

namespace MusicActions {
class MusicActionSequencer;
}
namespace Kordo {
class MoveCueFactoryKordo;
}
class CuePerformer;

class SessionGameState : public GameState {
 public:
  /// The scene's timeline; found when the state starts when the scene leaves it empty.
  engine::Ref<MusicActions::MusicActionSequencer> sequencer;
  /// The session as the statistics history keeps it.
  Profiles::SessionStats currentSessionStats;

  SessionGameState();
  ~SessionGameState() override;

  void Update() override;

  /// Counts a spawned or a hit cue, in the session's statistics and the workout's.
  virtual void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                              MusicActions::MoveAction move);
  /// Pauses or resumes the cues, the timeline, the calorie count and the clock.
  void Pause(bool on);
  /// A stance-change cue on the centre lane.
  void SwitchStance();
  /// A rest cue on the centre lane.
  void Rest();

 protected:
  static Kordo::MoveCueFactoryKordo* Factory();
  /// Takes the scene's timeline when none was set.
  void FindSequencer();
  /// From now on cues and streaks are counted, and the timeline plays through this state.
  void BeginSession();
  /// Stops counting and leaves the timeline stopped, unpaused when `unpause`, and without this
  /// state's performer.
  void EndSession(bool unpause);
  /// Stores the running session's result unless it has been stored already.
  void StoreResult();
  /// Marks the running session finished, stores its result and sounds the workout's end.
  void StoreFinishedResult();
  /// The log line of a stored result.
  virtual void LogResult(const Profiles::SessionSummary& summary) const = 0;
  /// Whether the session clock has stopped for good.
  virtual bool ClockStopped() const { return resultStored_; }

  bool sessionBegan_ = false;
  bool resultStored_ = false;

 private:
  void StopCounting();

  std::unique_ptr<CuePerformer> performer_;
  engine::ListenerId cueListener_ = 0;
  engine::ListenerId streakListener_ = 0;
};

/// The running session as it is stored: its figures in CurrentWorkout and the counters.
Profiles::SessionSummary RunningSessionSummary();

/// Stores a session that began: in the current profile's results, and in the device's history
/// for the activity charts.
void StoreSessionResult(const Profiles::SessionSummary& summary);

}  // namespace Zentri
