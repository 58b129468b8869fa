// Plays a song's notes through a General MIDI sound font into interleaved stereo samples.
#pragma once

#include <string>
#include <vector>

#include "arranger.h"
#include "song.h"

namespace songs {

inline constexpr int kSampleRate = 44100;

/// Interleaved left/right floats of exactly `Duration()` seconds. Throws std::runtime_error when
/// the sound font cannot be loaded.
std::vector<float> RenderAudio(const Song& song, const std::vector<NoteEvent>& notes,
                               const std::string& soundFont);

}  // namespace songs
