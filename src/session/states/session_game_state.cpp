/*
 * Runs the bookkeeping of a played session between the timeline, the cue events, the counters and
 * the stored results. BeginSession subscribes to cues and streaks and lends out the performer, and
 * EndSession undoes both. Update and StoreResult do nothing until sessionBegan_ is true, which
 * BeginSession does not set itself. A result is gathered from CurrentWorkout and the counters into
 * one summary, which then goes to the account and to the history.
 */
#include "session/states/session_game_state.h"

#include "core/registry/global.h"
#include "core/tools/system_time.h"
#include "engine/core/world.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/history/stats.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "services/sound/sound_effect_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/score.h"
#include "session/exercise/cue_performer.h"
#include "session/stats/current_workout.h"

namespace Zentri {

using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;
using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

SessionGameState::SessionGameState() : performer_(std::make_unique<CuePerformer>()) {}
// CuePerformer is only forward-declared in the header, so the destructor has to be defined here,
// where the unique_ptr can see the complete type.
SessionGameState::~SessionGameState() = default;

Kordo::MoveCueFactoryKordo* SessionGameState::Factory() {
  return *Kordo::MoveCueFactoryKordo::instance;
}

void SessionGameState::FindSequencer() {
  // A timeline assigned beforehand is kept; the shared instance only fills an empty reference.
  if (!sequencer) sequencer = *MusicActions::MusicActionSequencer::instance;
}

void SessionGameState::BeginSession() {
  if (auto* streak = Global::Get<HitStreak>()) {
    streakListener_ = streak->onStreakRaised.Add(
        *this, [this](int value) { currentSessionStats.UpdateHitStreak(value); });
  }
  cueListener_ =
      Kordo::MoveCueControllerBase::onMoveCueEvent->Add(*this, &SessionGameState::OnMoveCueEvent);
  // The timeline gets a bare pointer while this state keeps ownership, so EndSession has to take
  // it back before the state is destroyed.
  if (auto* timeline = sequencer.Get()) timeline->performer = performer_.get();
}

// Both ids are zeroed after removal, so a repeated call, or one without BeginSession, removes
// nothing.
void SessionGameState::StopCounting() {
  if (cueListener_) Kordo::MoveCueControllerBase::onMoveCueEvent->Remove(cueListener_);
  cueListener_ = 0;
  if (auto* streak = Global::Get<HitStreak>(); streak && streakListener_) {
    streak->onStreakRaised.Remove(streakListener_);
  }
  streakListener_ = 0;
}

void SessionGameState::EndSession(bool unpause) {
  StopCounting();
  if (auto* timeline = sequencer.Get()) {
    if (unpause) timeline->Pause(false);
    timeline->Stop();
    // The performer is cleared only if it is still this state's own; one that another state has
    // since installed stays in place.
    if (timeline->performer == performer_.get()) timeline->performer = nullptr;
  }
}

void SessionGameState::OnMoveCueEvent(MoveCueEvent event, MoveAction move) {
  switch (event) {
    case MoveCueEvent::spawned:
      currentSessionStats.MoveCueSpawned(move);
      MoveCueSpawned(move);
      break;
    case MoveCueEvent::hit:
      currentSessionStats.MoveCueHit(move);
      MoveCueHit(move);
      break;
    default:
      break;
  }
}

void SessionGameState::Update() {
  // The clock adds frame time only in a begun, unpaused session, and by default it stops for good
  // once the result is stored.
  if (!sessionBegan_ || isPaused || ClockStopped()) return;
  if (auto* current = *CurrentWorkout::instance) {
    current->_stateStats._workoutDuration += static_cast<float>(engine::Time().deltaTime);
  }
}

// Each collaborator is looked up separately, so a missing one does not keep the others from
// pausing or resuming. Setting isPaused is what holds the session clock in Update.
void SessionGameState::Pause(bool on) {
  if (auto* factory = Factory()) factory->PauseAll(on);
  if (auto* timeline = sequencer.Get()) timeline->Pause(on);
  isPaused = on;
  if (auto* calories = Global::Get<Calories>()) {
    if (on) {
      calories->PauseCount();
    } else {
      calories->StartCount();
    }
  }
  if (auto* timer = Global::Get<CountdownTimer>()) {
    if (on) {
      timer->StopTimer();
    } else {
      timer->StartTimer();
    }
  }
}

void SessionGameState::SwitchStance() {
  if (auto* factory = Factory()) {
    factory->Spawn(MoveAction(MoveType::StanceChange, MoveChannel::Kordo_Center));
  }
}

void SessionGameState::Rest() {
  if (auto* factory = Factory())
    factory->Spawn(MoveAction(MoveType::Rest, MoveChannel::Kordo_Center));
}

void SessionGameState::StoreResult() {
  // Without a CurrentWorkout this returns before the flag is set, so a later call can still store.
  // Once the flag is set, leaving a finished session stores nothing more.
  if (!sessionBegan_ || resultStored_ || !*CurrentWorkout::instance) return;
  resultStored_ = true;
  const auto summary = RunningSessionSummary();
  // The cast drops any fraction of the calories for the session statistics, so 87.9 becomes 87;
  // the summary itself is passed on unchanged.
  currentSessionStats.Set(static_cast<int>(summary.caloriesBurned), summary.score, summary.duration,
                          summary.startTime);
  currentSessionStats.UpdateHitStreak(summary.highestStreak);
  LogResult(summary);
  StoreSessionResult(summary);
}

void SessionGameState::StoreFinishedResult() {
  if (auto* current = *CurrentWorkout::instance) {
    // The mark has to come before the copy and before StoreResult, since both take isCompleted
    // from this record. A session that goes straight to StoreResult keeps it false.
    current->_stateStats.isCompleted = true;
    // This copy outlasts CurrentWorkout::Reset, which replaces only the running record.
    current->_lastGoodStateStats = current->_stateStats;
  }
  StoreResult();
  SoundEffects::SoundEffectManager::PlaySingle(
      SoundEffects::SoundEffectId::Kordo_InGameWorkoutComplete);
}

// Reads the live figures at the moment of the call. A counter that is not present leaves its field
// at the summary's default.
Profiles::SessionSummary RunningSessionSummary() {
  Profiles::SessionSummary summary;
  if (const auto* current = *CurrentWorkout::instance) {
    const auto& stats = current->_stateStats;
    summary.completed = stats.isCompleted;
    summary.workoutId = stats._workoutId;
    summary.duration = stats._workoutDuration;
    summary.startTime = stats._startTime;
    summary.moveStats = stats._moveStats._entries;
  }
  if (auto* score = Global::Get<Score>()) summary.score = score->value();
  if (auto* calories = Global::Get<Calories>()) summary.caloriesBurned = calories->value();
  if (auto* streak = Global::Get<HitStreak>()) summary.highestStreak = streak->highestStreak;
  return summary;
}

void StoreSessionResult(const Profiles::SessionSummary& summary) {
  if (auto* accounts = *Profiles::AccountManager::instance) accounts->SaveWorkoutResults(summary);
  auto* user = *Profiles::KordoUser::instance;
  // The history is written only when there is a user with statistics data; the account's results
  // above do not depend on it.
  if (auto* history = user ? user->StatsData() : nullptr) {
    Profiles::RecordSession(history->Data(), summary, Tools::SystemTime::Now());
    history->Save();
  }
}

}  // namespace Zentri
