// Which cue template to build for a move: entries of move type and hand, searched in order.
// The cue factory turns to it when its pool has no idle cue for a move.
#pragma once

#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "music/moves/move_action.h"
#include "vr/input/controller_motion_tracker.h"

namespace Zentri::MusicActions {

class MoveActionToCueMap : public engine::Object {
 public:
  using Hand = Vorta::ControllerMotionTracker::Hand;

  struct ActionMap {
    /// `Both` serves either hand.
    Hand hand = Hand::Right;
    MoveType action = MoveType::Boxing_Jab;
    /// Builds one cue object; empty when the entry has none.
    engine::Template cuePrefab;
  };

  WorkoutDefinition::Game game = WorkoutDefinition::Game::Kordo;
  std::vector<ActionMap> actionMap;

  /// A new instance of the first entry's template for the move's type and the hand it takes in
  /// `stance`, made below `parent`; null when no entry matches (or it has no template).
  engine::GameObject* GetCue(const MoveAction& moveAction, Stance stance,
                             engine::Transform* parent = nullptr) const;
};

}  // namespace Zentri::MusicActions
