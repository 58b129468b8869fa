// The rate at which the game's own sounds are made and its clips are assumed to play; the mixer
// converts to whatever the sound card runs at.
#pragma once

namespace Zentri {

struct GlobalAudioConfiguration {
  static constexpr int OUTPUT_SAMPLE_RATE = 44100;
};

}  // namespace Zentri
