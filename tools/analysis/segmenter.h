// The sections of a song from changes of timbre and harmony: blocks of half a second are
// compared with each other, a boundary lies where the blocks before differ most from the
// blocks after, and sections that sound alike share a type.
#pragma once

#include <vector>

#include "audio_features.h"

namespace analysis {

struct Section {
  double start = 0;
  double duration = 0;
  int type = 1;  // 1 up; alike sections share one
};

/// Sections from the start to the end of the song, none shorter than `shortest` seconds
/// unless the song is.
std::vector<Section> FindSections(const Features& features, double songSeconds, double shortest = 6,
                                  int types = 4);

/// Root mean square of blocks of `blockSamples`, each timed at its start.
struct Level {
  double time = 0;
  double rms = 0;
};
std::vector<Level> Levels(const Audio& audio, int blockSamples = 1024);

}  // namespace analysis
