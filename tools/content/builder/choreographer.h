// Lays a class's combinations onto one song: phrases of 4 or 8 bars that repeat a two-bar
// pattern, warming up at the start of the class, peaking in the choruses, resting in the breaks,
// and changing stance from phrase to phrase so both sides work about equally.
#pragma once

#include <cstdint>
#include <vector>

#include "body_rules.h"
#include "song_facts.h"

namespace builder {

/// How hard a class works, from its style and its choice of squats.
struct ClassIntensity {
  int peakTier = 2;           // hardest combination tier the class reaches (1 to 3)
  bool squats = true;         // squats and dodges allowed
  bool densePhrases = false;  // a combination every bar rather than every other bar at low energy
};

/// Where the song sits in its class: the first songs warm up, the last cools down.
struct ClassPlace {
  int song = 0;
  int songs = 1;
};

struct PlacedCue {
  double beatNumber = 0;  // the song's beat index, plus .5 for an off-beat
  TimedMove timed;        // time from the start of the audio
};

/// The cues of one song, in time order; they pass `FindBodyFault`. The same inputs give the
/// same cues: the pattern choice is seeded from `seed`.
std::vector<PlacedCue> Choreograph(const SongFacts& song, const ClassIntensity& intensity,
                                   ClassPlace place, std::uint64_t seed);

/// The combination tier a section asks for, 0 for rest: breaks and quiet sections rest,
/// choruses and the loudest sections reach `peakTier`, the rest sit between; the class's first
/// song and its last stay at tier 1 outside their choruses.
int SectionTier(const SongSection& section, const ClassIntensity& intensity, ClassPlace place);

}  // namespace builder
