/*
 * Grades a glove's distance from this trigger and passes the result to the cue, alongside the
 * formulas for speed and points.
 */
#include "rhythm/scoring/scoring_detector.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "rhythm/cues/move_cue_controller_base.h"

namespace Zentri::Kordo {

float BaseScoreForDistance(float distance) {
  // At 0.1 m this is 2 × (5 - 2) = 6.
  return 2.0f * std::nearbyint(5.0f - 20.0f * distance);
}

float SpeedGrade(float peakStep) {
  return 1.0f + 60.0f * peakStep;
}

int PunchPoints(float baseScore, float speedGrade) {
  // 6 × 3 gives 18; a negative product stays negative.
  const int points = static_cast<int>(baseScore * std::nearbyint(speedGrade));
  return points == 0 ? 1 : points;
}

void ScoringDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject.CompareTag("Glove")) return;
  auto* cue = _moveCue.Get();
  if (!cue) return;
  const float d = glm::length(transform.Position() - other.transform.Position());
  cue->AddHitScore(other, BaseScoreForDistance(d));
}

}  // namespace Zentri::Kordo
