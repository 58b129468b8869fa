// What makes a glove able to score: the "Glove" tag, its tracker, pull-back gate and motion ring,
// and a recorder of its recent path that stays still in the space that holds the gloves.
#pragma once

#include "engine/core/game_object.h"
#include "vr/input/controller_motion_tracker.h"

namespace Zentri::Kordo::CueScene {

/// Equips `glove` for `hand`; its path recorder goes below `trackingSpace`.
void EquipScoringGlove(engine::GameObject& glove, Vorta::ControllerMotionTracker::Hand hand,
                       engine::Transform& trackingSpace);

}  // namespace Zentri::Kordo::CueScene
