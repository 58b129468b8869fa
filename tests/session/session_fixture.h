// A world on the virtual clock with the session counters under "Global", as the main scene has
// them, and the current workout beside them.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/stats/current_workout.h"
#include "support/world_fixture.h"

namespace kordo::testing {

// Puts the counters a session reads and writes into one world as references, so a test can drive
// them directly and check them after a call. Members initialise in the order they are declared,
// and `global` has to stay first because the counters are created under its transform.
class SessionTest : public WorldTest {
 protected:
  engine::GameObject& global = world.CreateObject("Global");
  Zentri::Score& score = Counter<Zentri::Score>("Score");
  Zentri::ScoreMultiplier& multiplier = Counter<Zentri::ScoreMultiplier>("ScoreMultiplier");
  Zentri::HitStreak& streak = Counter<Zentri::HitStreak>("HitStreak");
  Zentri::Lives& lives = Counter<Zentri::Lives>("Lives");
  Zentri::CountdownTimer& timer = Counter<Zentri::CountdownTimer>("CountdownTimer");
  Zentri::StanceValue& stance = Counter<Zentri::StanceValue>("StanceValue");
  Zentri::BigText& bigText = Counter<Zentri::BigText>("BigText");
  Zentri::LittleText& littleText = Counter<Zentri::LittleText>("LittleText");
  Zentri::HelpText& helpText = Counter<Zentri::HelpText>("HelpText");
  Zentri::Calories& calories = Counter<Zentri::Calories>("Calories");
  Zentri::CurrentWorkout& current =
      world.CreateObject("CurrentWorkout").AddComponent<Zentri::CurrentWorkout>();

  // This frame runs before the members of a derived fixture exist, so an object that such a
  // fixture adds has not been through it.
  SessionTest() { Step(); }

  /// Counts the changed events of `value` from now on.
  template <class T>
  int& CountChanges(T& value) {
    // A deque keeps references to its elements valid when it grows at the end, and both the
    // listener and the caller hold one. A vector could move the ints and leave them dangling.
    auto& count = counts_.emplace_back(0);
    value._changedEvent.Add([&count] { ++count; });
    return count;
  }

 private:
  template <class T>
  T& Counter(const char* name) {
    return world.CreateObject(name, &global.transform).AddComponent<T>();
  }
  std::deque<int> counts_;
};

}  // namespace kordo::testing
