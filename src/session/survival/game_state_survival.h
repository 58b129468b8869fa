// Survival: an endless session on a generated timeline. The player starts with ten lives, loses
// one per missed cue and wins one back each time the multiplier climbs again to a level it had
// before the miss; every 50 cues the cues fly faster. When the timeline ends it is played again
// from its middle, at the base speed. The last life lost ends the run: it is stored as a
// completed result, goes to the survival leaderboard and the results follow.
#pragma once

#include <cstddef>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "music/actions/music_action.h"
#include "session/states/session_game_state.h"

namespace Zentri {

class GameStateSurvival : public SessionGameState {
 public:
  /// The identity of every survival run: its workout, its statistics and its leaderboard entry.
  static constexpr const char* kWorkoutId = "SurvivalWorkout";
  /// Cues between two speed steps.
  static constexpr int kCuesPerSpeedStep = 50;
  /// How much each step shortens a cue's flight, and the shortening it stops at.
  static constexpr float kSpeedStep = 0.1f;
  static constexpr double kFastestShortening = 1.5;
  /// The pause between the end of the timeline and its replay.
  static constexpr double kLoopGap = 2.0;
  /// Raised with the score when a run ends on its last life (an arcade turn's end).
  static inline engine::Static<engine::Event<int>> onRunEnded;

  /// The generated timeline of the whole run.
  MusicActions::MusicActionList actionList;
  /// The multiplier level up to which lives have been won back since the last miss.
  int recoverMultiplier = 0;
  /// Cues spawned since the last speed step.
  int cueCount = 0;
  /// The last life is lost and the run is finishing.
  bool isDone = false;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override { Pause(true); }
  void OnUnPauseState() override { Pause(false); }

  /// Counts the cue; a miss costs a life, a hit may win one back, and spawns raise the speed.
  void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                      MusicActions::MoveAction move) override;
  void OnActionsEnd();
  /// Wins a life back when the multiplier has climbed past the level of the last miss.
  void CheckMultiplier();

  /// Where a replay of the timeline starts: the first music at or after its middle, else 0.
  static std::size_t LoopStart(const MusicActions::MusicActionList& actions);

 protected:
  void LogResult(const Profiles::SessionSummary& summary) const override;
  bool ClockStopped() const override { return isDone; }

 private:
  engine::Routine Loop();
  engine::Routine PlayFinishAndExit();

  engine::ListenerId actionsEndListener_ = 0;
};

}  // namespace Zentri
