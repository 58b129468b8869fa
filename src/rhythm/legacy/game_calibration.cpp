/*
 * Indexes the scene's markers by move id once, in Awake, and answers start positions and hands
 * from that table. The hand is derived from the position, so moving a marker across the middle
 * also changes the hand.
 */
#include "rhythm/legacy/game_calibration.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "platform/log/log.h"
#include "rhythm/cues/cue_session.h"

namespace Zentri {

using TrackerHand = Vorta::ControllerMotionTracker::Hand;

TrackerHand HandAt(float x) {
  if (x < 0) return TrackerHand::Left;
  if (x > 0) return TrackerHand::Right;
  return TrackerHand::None;
}

void GameCalibration::Awake() {
  _calibrationDictionary.clear();
  for (auto* node : engine::World::Current().FindObjectsOfType<CalibrationNode>(false)) {
    // When two markers share an id, the one found last keeps the entry.
    _calibrationDictionary[node->_moveId.ToString()] = *node;
  }
}

glm::vec2 GameCalibration::GetSpawnPositionXY(const MoveId& moveId) const {
  const auto key = moveId.ToString();
  auto it = _calibrationDictionary.find(key);
  const auto* node = it == _calibrationDictionary.end() ? nullptr : it->second.Get();
  if (!node) {
    platform::Log::Error("No spawn position listed in CalibrationManager for {}", key);
    return {0, 0};
  }
  const glm::vec3 at = node->transform.Position();
  glm::vec2 xy{at.x, at.y};
  if (node->_adjustToUserHeight) {
    const auto* constants = *Constants::instance;
    const float defaultHeight = constants ? constants->DEFAULTHEIGHT : 1.66f;
    // With a default of 1.66 and a player of 1.80, a marker at 1.40 gives 1.54; a shorter player
    // lowers it the same way.
    xy.y += Kordo::CueSession::Get().PlayerHeight() - defaultHeight;
  }
  return xy;
}

TrackerHand GameCalibration::GetHitHand(const MoveId& moveId) const {
  // A move without a marker gets x = 0 and therefore no hand.
  return HandAt(GetSpawnPositionXY(moveId).x);
}

void GameCalibration::ToggleRenderer(bool active) {
  for (auto& [key, node] : _calibrationDictionary) {
    if (!node) continue;
    if (auto* renderer = node->gameObject.GetComponentInChildren<engine::MeshRenderer>(true)) {
      renderer->SetEnabled(active);
    }
  }
}

}  // namespace Zentri
