/*
 * Keeps the player's playlists in memory and as one JSON file each, and adds songs to them through
 * a queue. Awake makes the folders and sets the path, Start loads the files, and a routine then
 * gives the songs their track definitions once the track library is ready. A playlist's name is
 * both its lookup key and its file name, so adding, renaming and loading all guard its uniqueness.
 * Only the head of the queue is worked on, and FinishEntry is what removes it and starts the next.
 */
#include "content/workouts/playlist_manager.h"

#include <algorithm>
#include <sstream>

#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "core/tools/data_folders.h"
#include "core/tools/io.h"
#include "core/tools/shuffle_list.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

// With an empty name this is the bare suffix, from which the loader makes its "*" pattern.
std::string FileName(std::string_view workoutName) {
  return std::string(workoutName) + std::string(kWorkoutFileSuffix);
}

std::string LocationName(LocationMode mode) {
  switch (mode) {
    case LocationMode::PlayerData:
      return "PlayerData";
    case LocationMode::Workouts:
      return "Workouts";
    case LocationMode::Editor:
      return "Editor";
    case LocationMode::Downloadable:
      return "Downloadable";
    case LocationMode::MyWorkout:
      return "MyWorkout";
  }
  return std::to_string(static_cast<int>(mode));
}

}  // namespace

void PlaylistManager::Awake() {
  instance = this;
  const auto mode = LocationMode::PlayerData;
  for (const auto& folder :
       {Paths::RootDataFolder(mode), Paths::WorkoutDefinitionFolder(mode, Game::Kordo),
        Paths::TrackDataFolder(mode), Paths::DefinitionsFolder(mode)}) {
    // A folder that cannot be made is logged and the others are still tried; ExportPlaylistJson
    // tries the playlists' folder again before each write.
    if (auto made = platform::CreateFolders(folder); !made) {
      platform::Log::Error("The folder {} cannot be made: {}", folder, made.ErrorMessage());
    }
  }
  playlistsPath = Paths::WorkoutDefinitionFolder(mode, Game::Kordo);
}

void PlaylistManager::Start() {
  LoadWorkoutPlaylists();
}

void PlaylistManager::OnDestroy() {
  // Another manager may have put itself into `instance` since, and that one must stay.
  if (*instance == this) instance = nullptr;
}

// Replaces the list in memory, so playlists or changes not yet exported are dropped.
void PlaylistManager::LoadWorkoutPlaylists() {
  workoutPlaylists = LoadAllWorkoutPlaylistsFromDisk();
  StartRoutine(GiveSongsTheirTracks());
}

std::vector<PlaylistManager::Playlist> PlaylistManager::LoadAllWorkoutPlaylistsFromDisk() const {
  std::vector<Playlist> playlists;
  if (!platform::IsFolder(playlistsPath)) return playlists;
  for (const auto& file : Tools::IO::GetVisibleFiles(playlistsPath, "*" + FileName(""))) {
    auto playlist = std::make_shared<WorkoutPlaylist>();
    if (!playlist->LoadFromJSON(WithoutBom(WorkoutPlaylist::WorkoutJsonFromPath(file)))) {
      platform::Log::Error("The playlist file {} does not read and is left as it is", file);
      continue;
    }
    const auto& name = playlist->definition->workoutName;
    // GetPlaylistByName returns the first match, so a second playlist of the same name could never
    // be found by it. The first one read is kept.
    if (std::ranges::any_of(
            playlists, [&](const Playlist& p) { return p->definition->workoutName == name; })) {
      platform::Log::Error("The playlist file {} repeats the name {} and is left out", file, name);
      continue;
    }
    playlists.push_back(std::move(playlist));
  }
  return playlists;
}

engine::Routine PlaylistManager::GiveSongsTheirTracks() {
  // Looks the library up anew at each check, as it may not exist yet when the playlists are
  // loaded.
  co_await engine::Until([] {
    auto* library = *TrackDataManager::instance;
    return library && library->trackDataLoadComplete;
  });
  // Nothing in this loop waits, so the list cannot change under the references it holds.
  for (auto& playlist : workoutPlaylists) {
    if (!playlist->songs) continue;
    for (auto& song : *playlist->songs) {
      // The result of the loading is not needed: a song whose definition is not found keeps an
      // empty one, not a null pointer.
      song.trackDefinition = std::make_shared<TrackDefinition>();
      song.trackDefinition->LoadTrackDefinition(song.trackDataName, LocationMode::PlayerData);
    }
  }
}

std::string PlaylistManager::GeneratePlaylistName() const {
  std::string name = "playlist";
  // With "playlist" and "playlist 1" taken, the third check finds "playlist 2" free.
  for (int number = 1; IsIdInPlaylists(name); ++number) name = "playlist " + std::to_string(number);
  return name;
}

bool PlaylistManager::IsIdInPlaylists(std::string_view id) const {
  return static_cast<bool>(GetPlaylistByName(id));
}

PlaylistManager::Playlist PlaylistManager::GetPlaylistByName(std::string_view name) const {
  for (const auto& playlist : workoutPlaylists) {
    if (playlist->definition && playlist->definition->workoutName == name) return playlist;
  }
  return nullptr;
}

// An empty result means that the name can be used. `renamed` is the playlist that may already bear
// the name; null, for a new playlist, makes every match a refusal.
std::string PlaylistManager::WhyNameIsRefused(std::string_view name,
                                              const WorkoutPlaylist* renamed) const {
  if (name.empty()) return "a playlist needs a name";
  // Checks the name with its suffix, since that is what has to be a valid file name.
  if (auto why = platform::CheckFileName(FileName(name)); !why.empty()) return std::string(why);
  const auto other = GetPlaylistByName(name);
  if (other && other.get() != renamed) return "another playlist has that name";
  return {};
}

// The new playlist is only in memory; no file is written until it is exported. Null when the name
// is refused.
PlaylistManager::Playlist PlaylistManager::AddNewPlaylist(std::string_view name) {
  const auto chosen = name.empty() ? GeneratePlaylistName() : std::string(name);
  if (const auto why = WhyNameIsRefused(chosen, nullptr); !why.empty()) {
    platform::Log::Warning("No playlist is made with the name \"{}\": {}", chosen, why);
    return nullptr;
  }
  auto playlist = std::make_shared<WorkoutPlaylist>();
  auto& header = playlist->definition.emplace();
  header.workoutName = chosen;
  header.workoutType = WorkoutType::Kordo_Playlist;
  // Makes an empty song list, which differs from none: removing, shuffling and listing the tracks
  // do nothing for a playlist without a list.
  playlist->songs.emplace();
  workoutPlaylists.push_back(playlist);
  return playlist;
}

// Changes the name in memory only. The file keeps the old name, so a playlist that is already
// stored is to be renamed through PlaylistEditName.
bool PlaylistManager::RenamePlaylist(const Playlist& playlist, std::string_view newName) {
  if (!playlist || !playlist->definition) return false;
  if (const auto why = WhyNameIsRefused(newName, playlist.get()); !why.empty()) {
    platform::Log::Warning("The playlist is not renamed \"{}\": {}", newName, why);
    return false;
  }
  playlist->definition->workoutName = std::string(newName);
  return true;
}

bool PlaylistManager::PlaylistEditName(const Playlist& playlist, std::string_view newName) {
  if (!playlist || !playlist->definition) return false;
  // A copy, because RenamePlaylist overwrites the name and the old one is needed both to undo the
  // change and to find the old file.
  const auto oldName = playlist->definition->workoutName;
  // Going on with an unchanged name would write the file and then delete that same file as the old
  // one.
  if (oldName == newName) return true;
  if (!RenamePlaylist(playlist, newName)) return false;
  // The new file is written before the old one is deleted, so a failed write leaves the stored
  // playlist as it was, and the name in memory is put back to match it.
  if (!ExportPlaylistJson(playlist)) {
    playlist->definition->workoutName = oldName;
    return false;
  }
  DeleteJsonFile(oldName);
  return true;
}

void PlaylistManager::DeletePlaylist(const Playlist& playlist) {
  if (!playlist) return;
  if (playlist->definition) DeleteJsonFile(playlist->definition->workoutName);
  // Has to come before Saveplaylists, which writes every listed playlist and would make the
  // deleted file again.
  std::erase(workoutPlaylists, playlist);
  Saveplaylists();
}

void PlaylistManager::DeletePlaylist(std::string_view playlistName) {
  // The local pointer keeps the playlist alive while it is taken off the list.
  if (auto playlist = GetPlaylistByName(playlistName)) DeletePlaylist(playlist);
}

bool PlaylistManager::ExportPlaylistJson(const Playlist& playlist) {
  if (!playlist) return false;
  if (auto made = platform::CreateFolders(playlistsPath); !made) {
    platform::Log::Error("The folder {} cannot be made: {}", playlistsPath, made.ErrorMessage());
    return false;
  }
  return playlist->SaveToPath(playlistsPath);
}

void PlaylistManager::Saveplaylists() {
  // A playlist that cannot be written does not keep the others from being written.
  for (const auto& playlist : workoutPlaylists) ExportPlaylistJson(playlist);
}

void PlaylistManager::DeleteJsonFile(const std::string& workoutName) {
  const auto path = platform::PathInFolder(playlistsPath, FileName(workoutName));
  // A playlist that was never exported has no file, which is no error.
  if (!path || !platform::IsFile(*path)) return;
  if (auto removed = platform::Remove(*path); !removed) {
    platform::Log::Error("The playlist file {} cannot be deleted: {}", path->string(),
                         removed.ErrorMessage());
  }
}

// Compares pointers and not names, so a new playlist with a deleted one's name is not taken for
// it.
bool PlaylistManager::IsListed(const Playlist& playlist) const {
  return std::ranges::find(workoutPlaylists, playlist) != workoutPlaylists.end();
}

// Starts the work at once when the queue is idle; otherwise the entry waits until FinishEntry
// reaches it. A song with a stored definition can thus be in the playlist before this call
// returns.
void PlaylistManager::PlaylistAddEntry(const Playlist& playlist, const std::string& fileName,
                                       LocationMode location) {
  if (!playlist) return;
  PlaylistToAdd entry;
  entry.playlistToAdd = playlist;
  entry.songToAdd.trackDefinition = std::make_shared<TrackDefinition>();
  entry.originalFilePath = fileName;
  entry.location = location;
  playlistQueue_.push_back(std::move(entry));
  if (!isProcessing) ProcessHead();
}

// Needs a queue that is not empty. The head ends in one of three ways: dropped because its
// playlist is gone, added from a stored definition, or analysed first, with AwaitAnalysis
// finishing it.
void PlaylistManager::ProcessHead() {
  isProcessing = true;
  auto& entry = playlistQueue_.front();
  if (!IsListed(entry.playlistToAdd)) {
    platform::Log::Warning("The playlist was deleted before its song {} was added",
                           entry.originalFilePath);
    // Removes the head, so `entry` must not be used after it; the same holds for the call further
    // down.
    FinishEntry();
    return;
  }
  platform::Log::Info("Location mode = {}", LocationName(entry.location));
  auto& track = *entry.songToAdd.trackDefinition;
  if (track.LoadTrackDefinition(platform::FileStem(entry.originalFilePath), entry.location)) {
    AddAndExport(entry, track.trackId.trackId);
    FinishEntry();
    return;
  }
  entry.trackData = std::make_shared<TrackData>();
  // One field is enough for the reason, as only one entry is worked on at a time; it is cleared so
  // that an earlier song's reason is not reported for this one.
  failure_.clear();
  // Added before the analysis starts, so that a failure reported during the call itself is caught
  // as well.
  entry.trackData->onTrackDataFailure.Add(
      [this](TrackData&, const std::string& error) { failure_ = error; });
  entry.trackData->PopulateTrackDataFromAudioFile(entry.originalFilePath, entry.location,
                                                  Game::Kordo);
  StartRoutine(AwaitAnalysis());
}

engine::Routine PlaylistManager::AwaitAnalysis() {
  // The routine's own share keeps the track data alive through the wait. The head stays the same
  // meanwhile: new entries go to the back and `isProcessing` keeps them from being started.
  const auto data = playlistQueue_.front().trackData;
  co_await engine::While([data] { return data->trackDataState == TrackDataState::Loading; });
  auto& entry = playlistQueue_.front();
  if (data->trackDataState == TrackDataState::Ready) {
    AddAndExport(entry, data->trackId.trackId);
  } else {
    platform::Log::Warning("TrackData failed");
    onTrackAdditionFailed.Invoke(entry.originalFilePath, failure_);
  }
  FinishEntry();
}

void PlaylistManager::AddAndExport(PlaylistToAdd& entry, const std::string& trackId) {
  // Set before the song is moved into the playlist; afterwards the entry's song is spent.
  entry.songToAdd.trackDataName = trackId;
  entry.playlistToAdd->AddSong(std::move(entry.songToAdd));
  ExportPlaylistJson(entry.playlistToAdd);
}

// Ends the head's turn, whether it was added or not. ProcessHead may come straight back here for
// songs with stored definitions, so a run of them is done in one go.
void PlaylistManager::FinishEntry() {
  playlistQueue_.pop_front();
  isProcessing = false;
  if (!playlistQueue_.empty()) {
    ProcessHead();
    return;
  }
  // Raised once the whole queue is empty, not for each song. The listeners are then cleared, so
  // each has to add itself again for the next batch.
  onTrackAdditionComplete.Invoke();
  onTrackAdditionComplete.Clear();
}

void PlaylistManager::PlayistRemoveEntry(const Playlist& playlist, const std::string& filePath) {
  if (!playlist || !playlist->songs) return;
  const auto trackId = platform::FileStem(filePath);
  const auto& songs = *playlist->songs;
  // Finds the first song with that track id; when the playlist holds the song twice, the later one
  // stays.
  const auto found = std::ranges::find(songs, trackId, &SongDefinition::trackDataName);
  if (found == songs.end()) return;
  playlist->RemoveSong(static_cast<std::size_t>(found - songs.begin()));
  ExportPlaylistJson(playlist);
}

// Changes the order in memory only; the file follows at the next export.
void PlaylistManager::ShufflePlaylistTracks(const Playlist& playlist) {
  if (playlist && playlist->songs) Tools::ShuffleList::Shuffle(*playlist->songs);
}

// No playlist or no song list gives nullopt, an empty song list an empty vector. Otherwise the
// result has one element per song in the same order, null where there is no library, and the
// songs' own definitions are replaced by these.
std::optional<std::vector<std::shared_ptr<TrackDefinition>>>
PlaylistManager::ReturnPlaylistTrackDefinitions(const Playlist& playlist) {
  if (!playlist || !playlist->songs) return std::nullopt;
  auto* library = *TrackDataManager::instance;
  std::vector<std::shared_ptr<TrackDefinition>> definitions;
  for (auto& song : *playlist->songs) {
    song.trackDefinition = library ? library->GetTrackDefinition(song.trackDataName) : nullptr;
    definitions.push_back(song.trackDefinition);
  }
  return definitions;
}

std::vector<std::string> PlaylistManager::GetAllOldSaves() {
  const auto folder = (Tools::DataFolders::Writable() / "Playlists").string();
  if (!platform::IsFolder(folder)) return {};
  return Tools::IO::GetVisibleFiles(folder, "*.playlist.txt");
}

std::vector<std::string> PlaylistManager::ReturnSongPathsFromOldSavePath(
    const std::string& saveFilePath) {
  const auto text = platform::ReadFile(saveFilePath);
  if (!text) return {};
  std::vector<std::string> paths;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // getline splits at "\n" only, so a file with Windows line ends leaves a "\r" that would spoil
    // the path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines and paths where no file lies any more are left out; order and repeats are kept.
    if (!line.empty() && platform::IsFile(line)) paths.push_back(line);
  }
  return paths;
}

}  // namespace Zentri::WorkoutDefinition
