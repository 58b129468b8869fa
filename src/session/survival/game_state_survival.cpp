/*
 * Runs the endless session through sequencer callbacks and coroutines. Entry generates one action
 * list and keeps it in actionList, while the sequencer is only handed copies, so the list survives
 * for replays. Cue events drive lives, life recovery and cue speed. When the moves run out,
 * OnActionsEnd starts Loop, which plays the later part again and registers the listener anew. The
 * run ends through PlayFinishAndExit when the lives reach zero, and OnDisableGameState cleans up
 * and stores a run that was not completed. Once isDone is set, misses are ignored and Loop starts
 * no replay.
 */
#include "session/survival/game_state_survival.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "profiles/account/profile_settings.h"
#include "rhythm/choreography/music_action_factory.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/stats/analytic_hit_statistic_calculator.h"
#include "session/stats/current_workout.h"

namespace Zentri {

using MusicActions::MoveAction;
using MusicActions::MusicActionSequencer;
using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;

namespace {

// With no multiplier registered the level counts as 1, so comparisons with recoverMultiplier still
// work.
int Multiplier() {
  auto* multiplier = Global::Get<ScoreMultiplier>();
  return multiplier ? multiplier->value() : 1;
}

}  // namespace

// The search starts at size / 2, rounded down: with 7 actions and music at 0 and 5 it looks from
// index 3 and returns 5. With no music in that half, or an empty list, the result is 0 and the
// whole timeline is replayed.
std::size_t GameStateSurvival::LoopStart(const MusicActions::MusicActionList& actions) {
  for (std::size_t i = actions.size() / 2; i < actions.size(); ++i) {
    if (actions[i] && actions[i]->musicActiontype == MusicActions::MusicActionType::Audio) return i;
  }
  return 0;
}

void GameStateSurvival::OnEnableGameState() {
  if (auto* factory = Factory()) factory->_isTutorial = false;
  FindSequencer();
  ResetGlobalScore();
  if (auto* lives = Global::Get<Lives>()) lives->Enable();
  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
  if (auto* timer = Global::Get<CountdownTimer>()) {
    // A run has no length known in advance, so the clock counts up.
    timer->ResetTimer();
    timer->_countDown = false;
  }
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;

  // This local playlist is only a container: the generator needs a song to write its action list
  // into, and the list is moved out before the playlist goes out of scope.
  WorkoutDefinition::WorkoutPlaylist playlist;
  playlist.definition.emplace();
  playlist.definition->workoutName = kWorkoutId;
  playlist.songs.emplace();
  playlist.AddSong("");
  auto* current = *CurrentWorkout::instance;
  if (current) current->_stateStats._workoutId = kWorkoutId;
  currentSessionStats = Profiles::SessionStats{};
  if (current) currentSessionStats.SetTimeStarted(current->_stateStats._startTime);
  resultStored_ = false;

  auto* generator = *Procedural::V1::MusicActionFactory::instance;
  if (generator) {
    generator->GenerateActionSequence(Procedural::V1::GameMode::Kordo_Survival, playlist,
                                      static_cast<int>(Profiles::TrainingDifficulty::Hard));
  }
  auto& song = playlist.songs->front();
  // No generator, or a generator that wrote no list, gives an empty list here, which takes the
  // error exit below.
  actionList =
      song.musicActionList ? std::move(*song.musicActionList) : MusicActions::MusicActionList{};
  // This exit comes before sessionBegan_ is set and before any listener is added. The calorie
  // count started above is halted by OnExitToMainMenu.
  if (!sequencer || actionList.empty()) {
    platform::Log::Error("{}", !sequencer ? "There is no timeline to play survival on"
                                          : "Survival has no timeline to play");
    OnExitToMainMenu();
    return;
  }
  sessionBegan_ = true;
  BeginSession();
  // The sequencer gets a copy because Loop clones its replays from actionList.
  sequencer->PlaySequence(MusicActions::CopyList(actionList));
  actionsEndListener_ = sequencer->onActionsEnd.Add(*this, &GameStateSurvival::OnActionsEnd);

  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StartTimer();
  isDone = false;
  cueCount = 0;
  // This value is not read before the first miss replaces it, because CheckMultiplier returns
  // while the lives are full.
  recoverMultiplier = 0;
}

// Hits and spawns are passed on to the base class; a miss is handled here alone. A hit goes to the
// base class before CheckMultiplier reads the multiplier.
void GameStateSurvival::OnMoveCueEvent(MoveCueEvent event, MoveAction move) {
  switch (event) {
    case MoveCueEvent::missed: {
      // A further miss after the last life must not start a second finish routine, which would
      // post the end event and raise onRunEnded again.
      if (isDone) return;
      // The cue has broken the streak, and lowered the multiplier, before it reports the miss.
      recoverMultiplier = Multiplier();
      auto* lives = Global::Get<Lives>();
      if (!lives) return;
      lives->Decrement();
      if (lives->value() == 0) {
        // Set before the pause and the finish routine, so that both already find the run over and
        // ClockStopped answers true.
        isDone = true;
        Pause(true);
        StartRoutine(PlayFinishAndExit());
      }
      break;
    }
    case MoveCueEvent::hit:
      SessionGameState::OnMoveCueEvent(event, move);
      CheckMultiplier();
      break;
    case MoveCueEvent::spawned:
      SessionGameState::OnMoveCueEvent(event, move);
      // The 50th spawn resets the count and takes one speed step.
      if (++cueCount >= kCuesPerSpeedStep) {
        cueCount = 0;
        // travelTimeCue is a shortening, so a larger value means a faster cue. From 0, the first
        // 50 spawns make it 0.1 and the log shows 1.9. The limit is tested before the step is
        // added, so it takes about 15 steps to reach 1.5.
        if (*MusicActionSequencer::travelTimeCue < kFastestShortening) {
          MusicActionSequencer::travelTimeCue = *MusicActionSequencer::travelTimeCue + kSpeedStep;
        }
        platform::Log::Info("Speed = {}", 2.0 - *MusicActionSequencer::travelTimeCue);
      }
      break;
    default:
      break;
  }
}

// Gives back at most one life per hit. If a miss leaves the multiplier at 1, recoverMultiplier is
// 1; when hits lift the multiplier to 2, one life returns and recoverMultiplier becomes 2, so
// further hits at 2 give nothing until the multiplier reaches 3. With full lives nothing changes,
// not even recoverMultiplier.
void GameStateSurvival::CheckMultiplier() {
  auto* lives = Global::Get<Lives>();
  if (!lives || lives->value() > Lives::kMax - 1) return;
  if (recoverMultiplier < Multiplier()) {
    ++recoverMultiplier;
    lives->Increment();
  }
}

// The listener serves one sequence only. Loop adds a new one for each replay, so leaving this one
// in place would start two loops at the next end.
void GameStateSurvival::OnActionsEnd() {
  if (actionsEndListener_ && sequencer) sequencer->onActionsEnd.Remove(actionsEndListener_);
  actionsEndListener_ = 0;
  StartRoutine(Loop());
}

engine::Routine GameStateSurvival::Loop() {
  SwitchStance();
  co_await engine::Seconds(kLoopGap);
  co_await engine::While([this] { return isPaused; });
  // Checked after the waits, because the last life can be lost during the gap.
  if (isDone || !sequencer) co_return;
  MusicActions::MusicActionList replay;
  // With 10 actions and the first music of the later half at index 6, actions 6 to 9 are cloned.
  // actionList itself stays as it is, so each replay starts from the same place.
  for (std::size_t i = LoopStart(actionList); i < actionList.size(); ++i) {
    replay.push_back(actionList[i]->Clone());
  }
  // A new sequence starts at the base cue speed.
  sequencer->PlaySequence(std::move(replay));
  actionsEndListener_ = sequencer->onActionsEnd.Add(*this, &GameStateSurvival::OnActionsEnd);
}

engine::Routine GameStateSurvival::PlayFinishAndExit() {
  if (sequencer) sequencer->Stop();
  platform::Log::Info("Play finish and exit");
  co_await engine::NextFrame();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  co_await engine::NextFrame();
  auto* current = *CurrentWorkout::instance;
  // The result is stored before the results event, whose change of state clears this run's data.
  // Without a current workout the analytics event and onRunEnded are left out, but the results
  // still follow.
  StoreFinishedResult();
  if (current) {
    const auto summary = RunningSessionSummary();
    const AnalyticHitStatisticCalculator rates(summary.moveStats);
    Analytics::AnalyticsEventSurvivalEnd end;
    end.timeElapsed = summary.duration;
    end.calories = summary.caloriesBurned;
    end.score = static_cast<int>(summary.score);
    end.highestStreak = summary.highestStreak;
    rates.CopyTo(end);
    Analytics::AnalyticsManager::PostEvent("survival_end", std::move(end));
    onRunEnded->Invoke(static_cast<int>(summary.score));
  }
  EventHub::InvokeString("GameStateSurvivalResults");
}

void GameStateSurvival::LogResult(const Profiles::SessionSummary& summary) const {
  platform::Log::Info("{} survival: {} points, {:.1f} kcal, {:.0f} s",
                      summary.completed ? "Completed" : "Unfinished", summary.score,
                      summary.caloriesBurned, summary.duration);
}

void GameStateSurvival::OnDisableGameState() {
  // While Loop waits in its gap the id is 0 and there is nothing to remove.
  if (actionsEndListener_ && sequencer) sequencer->onActionsEnd.Remove(actionsEndListener_);
  actionsEndListener_ = 0;
  EndSession(isPaused);
  // The next class or tutorial flies its cues at the base speed.
  MusicActionSequencer::travelTimeCue = 0.0;
  if (auto* factory = Factory()) factory->DisableActiveCues();
  // A finished run was already stored by PlayFinishAndExit; only one left early is stored here, as
  // unfinished.
  if (auto* current = *CurrentWorkout::instance; current && !current->_stateStats.isCompleted) {
    StoreResult();
  }
  if (auto* lives = Global::Get<Lives>()) lives->Disable();
  actionList.clear();
  sessionBegan_ = false;
  // Cleared only now because EndSession above needs to know whether the run was paused.
  isPaused = false;
  isDone = false;
}

// Also called from a failed entry, so the sequencer may be missing. Nothing is stored here; that
// is left to OnDisableGameState.
void GameStateSurvival::OnExitToMainMenu() {
  if (auto* timeline = sequencer.Get()) timeline->Stop();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  EventHub::InvokeString("GameStateMenu");
}

}  // namespace Zentri
