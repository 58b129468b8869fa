/*
 * Multiplies points as they enter the score, and gathers motion energy in a ring, slotted by frame
 * number, until a hit spends it.
 */
#include "session/counters/score.h"

#include <algorithm>
#include <cmath>

#include "core/registry/global.h"
#include "engine/core/world.h"
#include "vr/platform/system_controller.h"

namespace Zentri {

int Score::Multiplier() const {
  auto* multiplier = Global::Get<ScoreMultiplier>();
  return multiplier ? multiplier->value() : ScoreMultiplier::kMin;
}

void Score::Add(const int& points) {
  SetValue(value() + points * Multiplier());
}

void Score::Reset() {
  scoreSamples.assign(kSampleSlots, 0.0f);
  SetValue(0);
  minmax = {0, 10000};
}

void Score::AddSampledScore(float joules) {
  if (scoreSamples.empty()) Reset();
  if (*Vorta::SystemController::inputDeviceFamily == Vorta::InputDeviceFamily::WMR) joules *= 0.4f;
  const auto frame = static_cast<std::size_t>(engine::Time().frameCount);
  scoreSamples[frame % kSampleSlots] += joules;
  // Frees the next frame's slot: at frame 23, slot 4 still holds the energy of frame 14, which
  // would otherwise be added to that of frame 24.
  scoreSamples[(frame + 1) % kSampleSlots] = 0;
}

int Score::ScoreHit() {
  float sum = 0;
  for (float& slot : scoreSamples) {
    sum += slot;
    slot = 0;
  }
  minmax.y = std::min(minmax.y, sum);
  minmax.x = std::max(minmax.x, sum);
  // A sum of 41.7 makes 41 points; at multiplier 3 the score rises by 123, but 41 is returned.
  const int points = static_cast<int>(std::floor(std::clamp(sum, 5.0f, 70.0f)));
  SetValue(value() + points * Multiplier());
  return points;
}

}  // namespace Zentri
