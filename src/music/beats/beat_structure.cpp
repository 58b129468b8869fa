/*
 * Answers beat queries in two ways: the base searches the list that Beats() supplies, while the
 * survival variant keeps no list and computes a beat from tempo and offset.
 */
#include "music/beats/beat_structure.h"

#include <cmath>

namespace Zentri {

std::string BeatStructureBase::ToString() const {
  std::string text;
  for (const auto& beat : Beats()) text += beat.ToString();
  return text;
}

std::optional<BeatInfo> BeatStructureBase::GetBeatInInterval(float fromTime, float toTime) const {
  for (const auto& beat : Beats()) {
    if (beat._triggerTime >= fromTime && beat._triggerTime < toTime) return beat;
  }
  return std::nullopt;
}

float BeatStructureBase::CalcAverageBpm() const {
  const auto beats = Beats();
  if (beats.empty()) return 0;
  float sum = 0;
  for (const auto& beat : beats) sum += beat._bpm;
  return sum / static_cast<float>(beats.size());
}

void BeatStructureBase::OnBuildComplete() {
  // Set before the event, so listeners already see IsBuilt() as true.
  _isBuilt = true;
  _buildCompleteEvent.Invoke();
}

BeatStructureSurvival::BeatStructureSurvival(float bpm, float beatOffset)
    : currentBpm(bpm), beatInterval(60.0f / bpm), firstBeatOffset(beatOffset) {
  AverageBpm = bpm;
  // Ready from construction, without raising the build event.
  _isBuilt = true;
}

void BeatStructureSurvival::SetBpm(float newBpm) {
  currentBpm = newBpm;
  beatInterval = 60.0f / newBpm;
}

std::optional<BeatInfo> BeatStructureSurvival::GetBeatInInterval(float fromTime,
                                                                 float toTime) const {
  const float k = std::floor((toTime - firstBeatOffset) / beatInterval);
  // With offset 1 and interval 0.5, asking from 1.9 to 2.1 gives floors 1 and 2, so beat 2 at 2.0
  // s is returned. If several beats were crossed, only the latest comes back.
  if (k - std::floor((fromTime - firstBeatOffset) / beatInterval) < 1) return std::nullopt;
  return BeatInfo(static_cast<std::int32_t>(k), firstBeatOffset + beatInterval * k, 1.0f,
                  beatInterval, currentBpm, 0, false);
}

}  // namespace Zentri
