// Turns a song's sections and patterns into timed notes for the synthesiser: drums on the kit
// channel, bass, chords and lead each on their own. Energy scales how hard every part plays.
#pragma once

#include <vector>

#include "song.h"

namespace songs {

inline constexpr int kDrumChannel = 9;

struct NoteEvent {
  double time = 0;  // seconds from the start of the audio
  double length = 0;
  int channel = 0;
  int key = 60;
  int velocity = 100;
};

int ChannelOf(Part part);

/// Every note of the song, sorted by time. Deterministic: the small velocity variations that
/// keep repeated bars alive come from a generator seeded with the song's id.
std::vector<NoteEvent> Arrange(const Song& song);

}  // namespace songs
