// What the rhythm engine asks of the game session, which sits on a floor above it: the session
// joins these when its scene starts. The countdown timer starts when a song's music is due and
// stops when the timeline has finished; the audio latency is the current profile's setting.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Zentri {

class SessionLinks {
 public:
  /// A scheduled song clip is due to sound now.
  static inline engine::Static<engine::Event<>> startTimer;
  /// The timeline has fired its last action and no music plays any more.
  static inline engine::Static<engine::Event<>> stopTimer;

  /// The player's audio latency in seconds, asked every time it is used; until the profiles
  /// join it, that of a new profile.
  static inline engine::Static<std::function<float()>> audioLatency;
  static constexpr float kNewProfileLatency = 0.05f;

  static double AudioLatency() {
    const auto& source = *audioLatency;
    return source ? source() : kNewProfileLatency;
  }
};

}  // namespace Zentri
