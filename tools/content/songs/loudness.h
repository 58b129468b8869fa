// Levels every song the same: integrated loudness after ITU-R BS.1770 (K-weighting, 400 ms
// blocks, absolute and relative gates) and a look-ahead peak limiter that keeps the peaks
// clear of clipping after encoding.
#pragma once

#include <vector>

namespace songs {

/// Loudness in LUFS of interleaved stereo samples; -70 or lower for silence.
double IntegratedLoudness(const std::vector<float>& stereo, int sampleRate);

/// Largest absolute value of the signal between and on the samples, in dBFS (true peak).
double PeakDb(const std::vector<float>& stereo);

/// Scales and limits `stereo` in place until its loudness is `targetLufs` (within a tenth of a
/// unit) and its true peak stays under `ceilingDb`.
void Normalise(std::vector<float>& stereo, int sampleRate, double targetLufs, double ceilingDb);

}  // namespace songs
