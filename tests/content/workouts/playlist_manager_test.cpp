/*
 * Drives PlaylistManager against real files in the player's folder and compares its in-memory
 * playlists with what is on disk. A test first writes any definitions or playlist files it needs,
 * then calls StartStore, which loads the track library and the store. After that it edits through
 * the store and checks the folder with Files or by loading a playlist again. Songs are added
 * through a queue that looks tracks up in the library, which is why most of these tests depend on
 * PlayerTrack.
 */
#include "content/workouts/playlist_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "content/packages/dlc_manager.h"
#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "content/tracks/track_data_manager.h"
#include "engine/core/game_object.h"

namespace Zentri::WorkoutDefinition {
namespace {

class PlaylistStoreTest : public kordo::testing::ContentTest {
 protected:
  PlaylistManager* store = nullptr;
  TrackDataManager* library = nullptr;
  std::string folder;

  /// The store and the track library as the Main scene has them, once both have loaded.
  void StartStore() {
    world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
    library = &world.CreateObject("Tracks").AddComponent<TrackDataManager>();
    store = &world.CreateObject("Playlists").AddComponent<PlaylistManager>();
    folder = store->playlistsPath;
    // Waits for the library, for 50 frames at most. The extra Step afterwards gives the store a
    // frame in which the tracks are already there.
    for (int frame = 0; frame < 50 && !library->trackDataLoadComplete; ++frame) Step();
    Step();
  }
  /// A definition of `id` in the player's folder, as an import leaves it.
  void PlayerTrack(const std::string& id, float duration = 0) {
    WriteText(Paths::DefinitionsFolder(LocationMode::PlayerData) + id + ".wdef.txt",
              fmt::format(R"({{"trackId":{{"trackId":"{}"}},"duration":{}}})", id, duration));
  }
  // A set makes the comparison independent of the order in which the directory lists its files.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::vector<std::string> Songs(const PlaylistManager::Playlist& playlist) const {
    std::vector<std::string> names;
    for (const auto& song : *playlist->songs) names.push_back(song.trackDataName);
    return names;
  }
};

TEST_F(PlaylistStoreTest, NewPlaylistsGetFreeNamesAndUnusableNamesAreRefused) {
  StartStore();
  // An empty name asks for a generated one: "playlist" first, then the same word with the lowest
  // numbers, 1 and 2.
  EXPECT_EQ(store->AddNewPlaylist("")->definition->workoutName, "playlist");
  EXPECT_EQ(store->AddNewPlaylist("")->definition->workoutName, "playlist 1");
  EXPECT_EQ(store->AddNewPlaylist("")->definition->workoutName, "playlist 2");
  const auto mine = store->AddNewPlaylist("Morning");
  EXPECT_EQ(mine->definition->workoutType, WorkoutType::Kordo_Playlist);
  // "Morning" is already taken. The others contain path separators, and the name becomes part of a
  // file name.
  for (const char* refused : {"Morning", "../Escape", "a/b", "a\\b"}) {
    EXPECT_EQ(store->AddNewPlaylist(refused), nullptr) << refused;
  }
  // Three generated names and "Morning" make four, so the refused names added nothing.
  EXPECT_EQ(store->workoutPlaylists.size(), 4u);
  EXPECT_TRUE(Files().empty()) << "nothing is written before an export";
}

TEST_F(PlaylistStoreTest, RenamingKeepsOneFileAndRefusesNamesThatWouldLoseAPlaylist) {
  StartStore();
  const auto first = store->AddNewPlaylist("First");
  const auto second = store->AddNewPlaylist("Second");
  // Puts both files on disk, so the rename has an old file to replace.
  store->Saveplaylists();

  // A playlist's own name does not count as taken, so renaming it to itself succeeds.
  EXPECT_TRUE(store->PlaylistEditName(first, "First"));
  EXPECT_TRUE(store->PlaylistEditName(first, "Renamed"));
  EXPECT_EQ(Files(),
            (std::set<std::string>{"Renamed.workoutplaylist.txt", "Second.workoutplaylist.txt"}));
  // "Second" belongs to the other playlist, whose file would be overwritten. Both rename methods
  // must refuse the same names.
  for (const char* refused : {"Second", "", "../Second", "x/y"}) {
    EXPECT_FALSE(store->PlaylistEditName(first, refused)) << refused;
    EXPECT_FALSE(store->RenamePlaylist(first, refused)) << refused;
  }
  EXPECT_EQ(first->definition->workoutName, "Renamed");
  EXPECT_EQ(Files(),
            (std::set<std::string>{"Renamed.workoutplaylist.txt", "Second.workoutplaylist.txt"}));
  // This is where "../Second" would have ended up, one level above the playlist folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder).parent_path() /
                                       "Second.workoutplaylist.txt"));
}

TEST_F(PlaylistStoreTest, DeletingRemovesItsFileAndRewritesTheOthers) {
  StartStore();
  for (const char* name : {"A", "B", "C"}) store->AddNewPlaylist(name);
  store->Saveplaylists();
  // C's file is removed by hand, so its return shows that deleting B writes the remaining
  // playlists again.
  std::filesystem::remove(folder + "/C.workoutplaylist.txt");
  store->DeletePlaylist("B");
  // An unknown name is ignored, and the count below stays at two.
  store->DeletePlaylist("nothing");
  EXPECT_EQ(Files(), (std::set<std::string>{"A.workoutplaylist.txt", "C.workoutplaylist.txt"}));
  EXPECT_EQ(store->workoutPlaylists.size(), 2u);
}

TEST_F(PlaylistStoreTest, StartReadsThePlaylistFilesAndSkipsOnesThatDoNotRead) {
  PlayerTrack("t1");
  const auto playlists = Paths::WorkoutDefinitionFolder(LocationMode::PlayerData, Game::Kordo);
  // One song refers to a known track and the other to a track that the library lacks.
  WriteText(playlists + "/Mine.workoutplaylist.txt",
            R"({"definition":{"workoutName":"Mine","workoutType":1},)"
            R"("songs":[{"trackDataName":"t1"},{"trackDataName":"gone"}]})");
  WriteText(playlists + "/Broken.workoutplaylist.txt", "{not json");
  StartStore();
  ASSERT_EQ(store->workoutPlaylists.size(), 1u);
  const auto mine = store->GetPlaylistByName("Mine");
  ASSERT_TRUE(mine);
  EXPECT_EQ((*mine->songs)[0].trackDefinition->trackId.trackId, "t1");
  // An unknown track gets a definition with an empty id, not a null pointer, so code that follows
  // the pointer still works.
  EXPECT_TRUE((*mine->songs)[1].trackDefinition) << "an empty definition";
  EXPECT_EQ((*mine->songs)[1].trackDefinition->trackId.trackId, "");
  EXPECT_TRUE(log.Contains("Broken.workoutplaylist.txt does not read"));
  // A file that does not read stays on disk, so the player's data is not lost.
  EXPECT_TRUE(platform::IsFile(playlists + "/Broken.workoutplaylist.txt"));

  const auto definitions = store->ReturnPlaylistTrackDefinitions(mine);
  ASSERT_TRUE(definitions);
  ASSERT_EQ(definitions->size(), 2u);
  EXPECT_EQ((*definitions)[0], library->GetTrackDefinition("t1"));
  // Here the unknown track is null, but it keeps its place, so the positions still match those of
  // the songs.
  EXPECT_EQ((*definitions)[1], nullptr);
}

TEST_F(PlaylistStoreTest, TheQueueAddsKnownTracksAtOnceAndReportsEachRunOnce) {
  PlayerTrack("t1", 180.5f);
  PlayerTrack("t2", 200);
  StartStore();
  const auto playlist = store->AddNewPlaylist("Run");
  std::vector<PlaylistSongEdit> edits;
  WorkoutPlaylist::onSongListEdited->Add([&](const PlaylistSongEdit& e) { edits.push_back(e); });
  int done = 0;
  store->onTrackAdditionComplete.Add([&] { ++done; });

  // The path is reduced to its file name without extension, "t1", which is the id the library
  // knows.
  store->PlaylistAddEntry(playlist, "/music/t1.wav", LocationMode::PlayerData);
  EXPECT_EQ(done, 1) << "a known track completes within the call";
  int later = 0;
  // Added after the first run has ended, so it can only hear of later ones.
  store->onTrackAdditionComplete.Add([&] { ++later; });
  store->PlaylistAddEntry(playlist, "t2", LocationMode::PlayerData);
  store->PlaylistAddEntry(playlist, "/music/Never Analysed.mp3", LocationMode::PlayerData);
  Step(2);
  EXPECT_EQ(done, 1) << "listeners are dropped once the queue has run empty";
  EXPECT_EQ(later, 1) << "called when the second run ended, then dropped too";
  EXPECT_EQ(store->ParsingQueueSize(), 0);
  EXPECT_EQ(Songs(playlist), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_TRUE(log.Contains("TrackData failed"));
  // Two edits for three requests: the song that failed changes nothing and reports no edit.
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[1].eventName, "playlist_add_song");
  EXPECT_EQ(edits[1].numSongs, 2);
  EXPECT_EQ(edits[0].totalPlaylistTime, 180.5f);
  // Totals run on from one edit to the next: 180.5 + 200 = 380.5.
  EXPECT_EQ(edits[1].totalPlaylistTime, 380.5f);
  EXPECT_EQ(playlist->definition->duration, 380.5f);

  WorkoutPlaylist written;
  // Saveplaylists was not called, so adding a song must itself have written the file.
  ASSERT_TRUE(written.LoadFromPath(folder + "/Run.workoutplaylist.txt"));
  EXPECT_EQ(written.songs->size(), 2u);

  store->PlayistRemoveEntry(playlist, "/music/t1.wav");
  // Removing a song that is already gone has no effect.
  store->PlayistRemoveEntry(playlist, "/music/t1.wav");
  // Matches "t2" although it was added without a path or extension, since only the bare name
  // counts.
  store->PlayistRemoveEntry(playlist, "/music/t2.ogg");
  EXPECT_TRUE(playlist->songs->empty());
  EXPECT_EQ(edits.back().eventName, "playlist_remove_song");
  EXPECT_EQ(edits.back().numSongs, 0);
  EXPECT_EQ(edits.back().totalPlaylistTime, 0);
  ASSERT_TRUE(written.LoadFromPath(folder + "/Run.workoutplaylist.txt"));
  EXPECT_TRUE(written.songs->empty());
}

TEST_F(PlaylistStoreTest, ASongForADeletedPlaylistDoesNotBringItsFileBack) {
  PlayerTrack("t1");
  StartStore();
  // The test keeps its own handle, so the playlist object outlives its removal from the store.
  const auto playlist = store->AddNewPlaylist("Gone");
  store->DeletePlaylist(playlist);
  // "t1" is a known track and would normally be added and saved within this call, bringing back
  // the deleted file.
  store->PlaylistAddEntry(playlist, "t1", LocationMode::PlayerData);
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition
