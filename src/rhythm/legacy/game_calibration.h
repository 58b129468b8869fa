// Where the older, name-based cues start: one marker per move and stance in the scene, looked up
// by the move id's text form. A marker may follow the player's height.
#pragma once

#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "rhythm/legacy/move_demo.h"
#include "vr/input/controller_motion_tracker.h"

namespace Zentri {

class CalibrationNode : public engine::Component {
 public:
  MoveId _moveId;
  bool _adjustToUserHeight = false;
};

/// The hand a cue starting at `x` is for: left of the middle Left, right of it Right, on it None.
Vorta::ControllerMotionTracker::Hand HandAt(float x);

class GameCalibration : public engine::Component {
 public:
  std::unordered_map<std::string, engine::Ref<CalibrationNode>> _calibrationDictionary;

  /// Where the move's cue starts, lifted by how much taller than the default the player is when
  /// its marker asks; (0, 0), logged, for a move without a marker.
  glm::vec2 GetSpawnPositionXY(const MoveId& moveId) const;
  Vorta::ControllerMotionTracker::Hand GetHitHand(const MoveId& moveId) const;
  void ToggleRenderer(bool active);

  void Awake() override;
  void OnEnable() override { ToggleRenderer(false); }
  void OnDisable() override { ToggleRenderer(true); }
};

}  // namespace Zentri
