// The times of the current frame, as every component reads them.
#pragma once

#include <cstdint>

namespace engine {

struct FrameTime {
  double time = 0;               // game seconds, scaled
  double deltaTime = 0;          // of this frame, or of the fixed step inside FixedUpdate
  double unscaledTime = 0;       // real seconds of play, not scaled
  double unscaledDeltaTime = 0;  //
  double fixedDeltaTime = 1.0 / 72.0;
  double fixedTime = 0;
  double timeScale = 1;
  /// The longest frame that is caught up in fixed steps; longer ones are cut to this.
  double maximumDeltaTime = 1.0 / 3.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
