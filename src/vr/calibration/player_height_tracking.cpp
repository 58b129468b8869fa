/*
 * Keeps headset heights in a ring of samples and publishes their mean as one static value, which
 * is copied to the profile on request.
 */
#include "vr/calibration/player_height_tracking.h"

#include <numeric>

#include "engine/core/world.h"
#include "vr/calibration/profile_calibration.h"

namespace Vorta {

void PlayerHeightTracking::Start() {
  // Filled with the starting height, so the first means are not pulled towards zero.
  samples.assign(static_cast<std::size_t>(sampleSize), transform.Position().y);
}

void PlayerHeightTracking::Update() {
  if (samples.empty() || engine::Time().frameCount < nextFrame) return;
  samples[static_cast<std::size_t>(nextSample)] = transform.Position().y;
  playerHeight =
      std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
  nextFrame += sampleRate;
  nextSample = (nextSample + 1) % static_cast<int>(samples.size());
}

// A mean of 1.625 m gives 162 after the cast, stored as 175.
void PlayerHeightTracking::SetPlayerHeight() {
  auto* values = *ProfileCalibration::current;
  if (!values) return;
  // Saved with the class that follows, not on its own.
  values->heightCm = static_cast<int>(*playerHeight * 100) + playerHeightAjdust;
}

}  // namespace Vorta
