// The hand-over between the menus and the game: the menus put the chosen class here, the game
// states play it, and the running session's statistics live here until the next session
// replaces them (the results show them in between).
#pragma once

#include <memory>
#include <string>

#include "content/workouts/workout_playlist.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "profiles/results/move_stats.h"

namespace Zentri {

class CurrentWorkout : public engine::Component {
 public:
  /// The running session's figures; a fresh record at every session reset.
  struct StateStats {
    /// Set only when the session reached its end.
    bool isCompleted = false;
    /// The class's workout id; empty until a session names it.
    std::string _workoutId;
    /// Seconds played, pauses not counted.
    float _workoutDuration = 0;
    float fastestPunch = 0;
    /// 9999 until the first punch.
    float slowestPunch = kNoPunch;
    float punchTotal = 0;
    std::int32_t punchSamples = 0;
    engine::Clock::WallTime _startTime;
    Profiles::MoveStatsDictionary _moveStats;

    static constexpr float kNoPunch = 9999;
    void AddPunch(float metresPerSecond);
  };

  /// Set when the component starts; poll until it is set.
  static inline engine::Static<CurrentWorkout*> instance;

  /// The class to play; empty when none is chosen. The game plays its own copy.
  std::shared_ptr<WorkoutDefinition::WorkoutPlaylist> _workout;
  StateStats _stateStats;
  /// The figures of the last class that reached its end.
  StateStats _lastGoodStateStats;

  /// Chooses a class in the menus. The one chosen before lets go of its decoded songs.
  void SetWorkout(const WorkoutDefinition::WorkoutPlaylist& workout);
  void ClearWorkout();
  /// A fresh running record, started now.
  void Reset();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Zentri
