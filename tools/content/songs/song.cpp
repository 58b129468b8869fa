/*
 * Counts a song's bars over its form, repeated sections included, and turns them into seconds.
 */
#include "song.h"

namespace songs {

int Song::TotalBars() const {
  int bars = 0;
  for (const std::string& name : form) bars += sections.at(name).bars;
  return bars;
}

double Song::Duration() const {
  return firstBeat + TotalBars() * kBeatsPerBar * SecondsPerBeat() + tail;
}

}  // namespace songs
