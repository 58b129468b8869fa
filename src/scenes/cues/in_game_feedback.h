// The in-game feedback as the player meets it: the score popup at each hit, the tutorial message
// popups left, right and in the centre, the stance label, the floor stand under the feet, the
// punch-power meter, and the vignette a missed block, dodge or squat flashes on the headset view.
#pragma once

#include "core/observables/observable_value.h"
#include "engine/core/game_object.h"
#include "music/moves/move_action.h"
#include "rhythm/scoring/point_list.h"

namespace Zentri::Kordo::CueScene {

/// The session values the feedback shows; any may be missing.
struct FeedbackLinks {
  ObservableValue<int>* scoreMultiplier = nullptr;
  ObservableValue<Stance>* stance = nullptr;
  /// The recent path of the glove whose speed the power meter shows.
  PointQueue* powerHistory = nullptr;
};

/// Every feedback piece below `parent`, placed for a player standing at the origin facing +z;
/// it shows only before and during a workout.
engine::GameObject& BuildInGameFeedback(engine::Transform* parent, const FeedbackLinks& links);

/// Puts the head-hit vignette in front of `camera`'s object, once.
void AttachHeadHitEffects(engine::GameObject& camera);

}  // namespace Zentri::Kordo::CueScene
