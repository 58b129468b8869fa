// The game's own songs: every source reads, and together they make the set players expect.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "song_build.h"

namespace songs {
namespace {

namespace fs = std::filesystem;

std::vector<std::pair<fs::path, Song>> AllSongs() {
  std::vector<std::pair<fs::path, Song>> all;
  for (const auto& entry : fs::directory_iterator(KORDO_SONG_SOURCES)) {
    if (entry.path().extension() == ".song") all.emplace_back(entry.path(), ReadSong(entry.path()));
  }
  return all;
}

TEST(SongSet, HasFourSongsInEachGenreWithinTheirLimits) {
  std::map<std::string, int> genres;
  std::set<double> tempos;
  for (const auto& [path, song] : AllSongs()) {
    SCOPED_TRACE(path.filename().string());
    ++genres[song.genre];
    tempos.insert(song.bpm);
    EXPECT_GE(song.bpm, 100);
    EXPECT_LE(song.bpm, 150);
    EXPECT_GE(song.Duration(), 120);
    EXPECT_LE(song.Duration(), 210);
    std::set<std::string> kinds;
    for (const std::string& name : song.form) kinds.insert(song.sections.at(name).kind);
    for (const char* kind : {"intro", "verse", "chorus", "break", "outro"}) {
      EXPECT_TRUE(kinds.contains(kind)) << "no " << kind;
    }
  }
  for (const char* genre : {"pop", "rock", "electronic", "hip-hop"}) {
    EXPECT_GE(genres[genre], 4) << genre;
  }
  EXPECT_GE(tempos.size(), 8u) << "the songs should not share a handful of tempos";
}

// Ids are written in the sources, so renaming a file or a title never changes them; they must
// never collide either.
TEST(SongSet, IdsAreUnique) {
  std::map<std::string, fs::path> seen;
  for (const auto& [path, song] : AllSongs()) {
    auto [at, fresh] = seen.emplace(song.id, path);
    EXPECT_TRUE(fresh) << path.filename() << " repeats the id of " << at->second.filename();
  }
  EXPECT_GE(seen.size(), 16u);
}

}  // namespace
}  // namespace songs
