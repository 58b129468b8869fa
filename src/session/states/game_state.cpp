/*
 * Gives the game states their shared services: finding the machine, switching to themselves by
 * object name, clearing the session's counters and counting cues. The counters and the current
 * workout are looked up on each call, and one that does not exist is skipped.
 */
#include "session/states/game_state.h"

#include "core/registry/global.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"

namespace Zentri {

// A failed search is not remembered, so a later call looks again.
GameStateManager* GameState::gameStateManager() {
  if (!_gameStateManager) {
    _gameStateManager = engine::World::Current().FindObjectOfType<GameStateManager>(true);
  }
  return _gameStateManager.Get();
}

// The machine knows states by object name, so renaming the object changes what this asks for.
// Without a machine it only logs.
void GameState::SwitchOn() {
  if (auto* machine = gameStateManager()) {
    machine->SwitchState(gameObject.name);
  } else {
    platform::Log::Error("{} cannot switch on: there is no GameStateManager", gameObject.name);
  }
}

void GameState::ResetGlobalScore() {
  isPaused = false;
  if (auto* workout = *CurrentWorkout::instance) workout->Reset();
  if (auto* score = Global::Get<Score>()) score->Reset();
  // The running streak and the highest streak are cleared by separate calls; both are needed for a
  // fresh start.
  if (auto* streak = Global::Get<HitStreak>()) {
    streak->Reset();
    streak->ResetHighestStreak();
  }
  if (auto* text = Global::Get<BigText>()) text->Reset();
  if (auto* text = Global::Get<LittleText>()) text->Reset();
  if (auto* multiplier = Global::Get<ScoreMultiplier>()) multiplier->Reset();
  if (auto* calories = Global::Get<Calories>()) calories->Reset();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->ResetTimer();
  if (auto* lives = Global::Get<Lives>()) lives->Reset();
  if (auto* stance = Global::Get<StanceValue>()) stance->Reset();
}

// Without a current workout the cue is not counted.
void GameState::MoveCueSpawned(const MusicActions::MoveAction& move) {
  if (auto* workout = *CurrentWorkout::instance)
    workout->_stateStats._moveStats.MoveCueSpawned(move);
}

void GameState::MoveCueHit(const MusicActions::MoveAction& move) {
  if (auto* workout = *CurrentWorkout::instance) workout->_stateStats._moveStats.MoveCueHit(move);
}

}  // namespace Zentri
