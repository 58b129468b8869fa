// Beats and bars of a song. The tempo is chosen once over the whole song, from how the onset
// strength repeats; the beats are then the one path through the song that best joins strong
// onsets at about that tempo (dynamic programming, so a slow drift is followed but no beat is
// dropped or doubled); the downbeats are the phase of four that best lines up with changes of
// harmony, bass onsets and accents, with rare changes of phase allowed.
#pragma once

#include <vector>

#include "audio_features.h"

namespace analysis {

struct TrackedBeat {
  double time = 0;
  int position = 1;  // place in the bar, 1 on the downbeat
};

struct TempoOptions {
  /// The tempo is looked for in this range; beats per minute.
  double slowest = 88;
  double fastest = 195;
};

/// The song's beat period in seconds; 0 when there is no rhythm to find (silence).
double EstimateBeatPeriod(const Features& features, const TempoOptions& options = {});

/// Beat times in seconds, without places in the bar; empty for silence.
std::vector<double> TrackBeats(const Features& features, double period);

/// Places in a bar of `beatsPerBar` for each beat.
std::vector<int> FindBarPositions(const Features& features, const std::vector<double>& beats,
                                  int beatsPerBar = 4);

/// All three steps.
std::vector<TrackedBeat> TrackDownbeats(const Features& features, int beatsPerBar = 4,
                                        const TempoOptions& options = {});

}  // namespace analysis
