// Measures the player's height from the headset: the mean of the last few samples of its height
// above the floor, taken every few frames, which the game modes store before each class.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Vorta {

class PlayerHeightTracking : public engine::Component {
 public:
  int sampleSize = 15;
  int sampleRate = 5;  // frames between samples
  std::vector<float> samples;
  std::int64_t nextFrame = 0;
  int nextSample = 0;

  /// Metres; 1.7 until measured.
  static inline engine::Static<float> playerHeight{1.7f};
  /// Centimetres added to the measured eye height to give the player's height.
  static constexpr int playerHeightAjdust = 13;

  /// Stores the measured height in the current profile.
  static void SetPlayerHeight();

  void Start() override;
  void Update() override;
};

}  // namespace Vorta
