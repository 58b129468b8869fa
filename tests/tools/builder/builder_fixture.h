// The builder's test material: two hand-written songs (a pop song at 120 and a rock song at 146,
// each with a break between two choruses) and a small class library that names them.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "song_facts.h"
#include "support/temp_folder.h"
#include "voice.h"

namespace builder::testing {

inline std::filesystem::path Data() {
  return KORDO_BUILDER_DATA;
}

inline SongFacts Song(const char* stem) {
  return ReadSongFacts(Data() / "songs" / (std::string(stem) + ".json"));
}

/// The test songs with a short Ogg tone beside each, as the song renderer leaves them.
inline std::filesystem::path SongFolder(const kordo::testing::TempFolder& temp) {
  std::filesystem::path folder = temp / "songs";
  std::filesystem::create_directories(folder);
  for (const char* stem : {"steady", "drive"}) {
    std::filesystem::copy_file(Data() / "songs" / (std::string(stem) + ".json"),
                               folder / (std::string(stem) + ".json"));
    std::vector<float> tone(8000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(0.1f * float(i));
    std::ofstream(folder / (std::string(stem) + ".ogg"), std::ios::binary)
        << EncodeOggVorbis(tone, 16000, stem, "test");
  }
  return folder;
}

}  // namespace builder::testing
