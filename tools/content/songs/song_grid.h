// The true rhythm of a rendered song: every beat with its place in the bar, and the sections with
// the energy they were written for. Written beside the audio as plain JSON, so the game's beat
// tracking never has to guess at our own music.
#pragma once

#include <string>
#include <vector>

#include "song.h"

namespace songs {

struct GridBeat {
  double time = 0;   // seconds from the start of the audio
  int position = 1;  // 1 on the downbeat, up to 4
};

struct GridSection {
  double start = 0;
  double end = 0;
  std::string kind;
  double energy = 0;
};

struct SongGrid {
  std::vector<GridBeat> beats;
  std::vector<GridSection> sections;
};

/// Beats sit at firstBeat + i * 60 / bpm, computed from the index so they never drift; the last
/// is the downbeat of the final chord. The last section runs to the end of the audio.
SongGrid BuildGrid(const Song& song);

/// {"id","title","artist","genre","bpm","firstBeat","duration","beats":[[t,pos],...],
///  "sections":[{"start","end","kind","energy"},...]}
std::string TrackDataJson(const Song& song, const SongGrid& grid);

}  // namespace songs
