// The session's points and the multiplier they are taken by. A hit's points are multiplied on
// the way in; the hand calorie counters also feed a ring of per-frame motion energy that an
// energy-based scoring can turn into points.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/observables/observable_value.h"

namespace Zentri {

/// 1 to 10 once reset; 0 before the first reset.
class ScoreMultiplier : public ObservableIntValue {
 public:
  static constexpr int kMin = 1;
  static constexpr int kMax = 10;
  void Reset() override { SetValue(kMin); }
};

class Score : public ObservableValue<int> {
 public:
  static constexpr int kSampleSlots = 10;

  /// The motion-energy ring; empty until the first reset.
  std::vector<float> scoreSamples;
  /// x: the largest ring sum seen, y: the smallest.
  glm::vec2 minmax{0, 10000};

  /// Points before the multiplier: one write of value + points x multiplier.
  void Add(const int& points) override;
  void Reset() override;

  /// The joules of one hand in this frame; both hands of a frame share its slot.
  void AddSampledScore(float joules);
  /// Turns the ring into 5 to 70 points (before the multiplier), clears it and adds them.
  int ScoreHit();

 private:
  int Multiplier() const;
};

}  // namespace Zentri
