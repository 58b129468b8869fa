// Accuracy of a punch: the trigger at a cue's centre grades how close the glove came, from 10
// points dead centre down by 2 for every 5 cm, and hands the grade to its cue.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zentri::Kordo {

class MoveCueControllerBase;

/// 2 × round-half-even(5 − 20 d), d in metres; negative past 0.275 m.
float BaseScoreForDistance(float distance);
/// The speed grade from the peak step (metres per sample): 1 at rest, 10 at 0.15 m.
float SpeedGrade(float peakStep);
/// Points of a passed punch before the multiplier: never 0.
int PunchPoints(float baseScore, float speedGrade);

class ScoringDetector : public engine::Component {
 public:
  engine::Ref<MoveCueControllerBase> _moveCue;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Zentri::Kordo
