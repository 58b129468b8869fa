/*
 * Keeps one workout open for editing and runs the editor's long jobs over workouts and tracks.
 * Calls change currentPlaylist, the selection, the panel flags and dialogText, and onChanged
 * announces the new state. Songs come from an existing track or through an audio import, and
 * RefreshWorkoutPanel checks their cues against their tempo. Imports, rebuilding and cue lists run
 * as routines across frames; they set busy at the start, which turns further such requests away,
 * and have to clear it on each way out. Edits to the open workout stay in memory until OnSave.
 */
#include "authoring/workout_editor.h"

#include <charconv>
#include <string_view>

#include "authoring/song_editor.h"
#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_definition_manager.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::WorkoutEditor {

using WorkoutDefinition::Game;
using WorkoutDefinition::LocationMode;
using WorkoutDefinition::Paths;
using WorkoutDefinition::WorkoutDefinitionManager;
using WorkoutDefinition::WorkoutInfo;
namespace Actions = MusicActions;

namespace {

WorkoutDefinitionManager* Catalogue() {
  return *WorkoutDefinitionManager::instance;
}

// Falls back to the English text while there is no localisation manager.
std::string Localised(const std::string& key, const std::string& english) {
  const auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english) : english;
}

// A folder that cannot be listed counts as empty, so the loops over it simply do nothing.
std::vector<std::filesystem::path> FilesIn(const std::string& folder, const char* extension) {
  auto listed = platform::ListFolder(folder, {.extensions = {extension}});
  return listed ? std::move(*listed) : std::vector<std::filesystem::path>{};
}

/// The move type a cue list names; anything else is None.
Actions::MoveType MoveNamed(std::string_view name) {
  using Actions::MoveType;
  // Names are matched exactly, case included, and are not all spelled like their move types:
  // "Boxing_Rest" stands for Rest.
  static constexpr std::pair<std::string_view, MoveType> kNames[] = {
      {"Boxing_Rest", MoveType::Rest},          {"StanceChange", MoveType::StanceChange},
      {"Boxing_Block", MoveType::Boxing_Block}, {"Boxing_Jab", MoveType::Boxing_Jab},
      {"Boxing_Hook", MoveType::Boxing_Hook},   {"Boxing_UpperCut", MoveType::Boxing_UpperCut},
      {"Boxing_Dodge", MoveType::Boxing_Dodge}, {"Boxing_Squat", MoveType::Boxing_Squat},
  };
  for (const auto& [text, type] : kNames) {
    if (text == name) return type;
  }
  return MoveType::None;
}

// Takes the whole text or nothing: "12" and "-3" are read, while "12x", " 12", "+12", empty text
// and values beyond 32 bits give none.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void WorkoutEditor::Awake() {
  instance = this;
  const auto root = Paths::RootDataFolder(LocationMode::Editor);
  for (const char* folder : {"", "/Kordo", "/TrackData", "/AudioFiles"}) {
    if (auto made = platform::CreateFolders(root + folder); !made) {
      // A failure is logged and the remaining folders are still tried.
      platform::Log::Error("The editor folder {} cannot be made: {}", root + folder,
                           made.ErrorMessage());
    }
  }
}

void WorkoutEditor::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

// Only asks for the load and shows the panel; the names follow from ListWorkouts once the
// catalogue has finished.
void WorkoutEditor::OnLoadPlaylist() {
  auto* catalogue = Catalogue();
  if (!catalogue) {
    platform::Log::Error("The workout catalogue is missing");
    return;
  }
  workoutNames.clear();
  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Game::Kordo, false);
  playlistPanelShown = true;
  StartRoutine(ListWorkouts());
}

engine::Routine WorkoutEditor::ListWorkouts() {
  // The catalogue is looked up again at each check, so the wait also ends if it disappears, and no
  // old pointer is used.
  co_await engine::Until([] { return Catalogue() == nullptr || Catalogue()->workoutsLoaded; });
  // Cleared again after the wait: two loads started close together would otherwise list the names
  // twice.
  workoutNames.clear();
  if (auto* catalogue = Catalogue(); catalogue && catalogue->workoutList) {
    for (const auto& workout : *catalogue->workoutList) {
      // A workout without a definition still gets an entry, under the default name, which keeps
      // the positions here equal to those in workoutList.
      workoutNames.push_back(workout.definition ? workout.definition->workoutName
                                                : WorkoutInfo{}.workoutName);
    }
  }
  onChanged.Invoke();
}

// Definition and songs are both filled in at once because OnSave needs the first and the song
// functions test for the second. A selectedSong of -1 means that no song is selected.
void WorkoutEditor::OnNewPlaylist() {
  currentPlaylist.emplace();
  currentPlaylist->definition.emplace();
  currentPlaylist->definition->workoutName = kNewWorkoutName;
  currentPlaylist->songs.emplace();
  selectedSong = -1;
  playlistPanelShown = false;
  songPanelShown = false;
  RefreshWorkoutPanel();
}

// Opens the first workout of that name. An unknown name, or a catalogue that has no list yet,
// leaves the open workout and the panels as they were.
void WorkoutEditor::Load(const std::string& workoutName) {
  auto* catalogue = Catalogue();
  if (!catalogue || !catalogue->workoutList) return;
  for (auto& workout : *catalogue->workoutList) {
    if (workout.definition && workout.definition->workoutName == workoutName) {
      currentPlaylist = workout;
      if (!currentPlaylist->songs) currentPlaylist->songs.emplace();
      selectedSong = -1;
      playlistPanelShown = false;
      songPanelShown = false;
      RefreshWorkoutPanel();
      return;
    }
  }
}

// The name is checked before anything is written, as it has to serve as a file name. The result
// texts go straight to dialogText with onChanged, because RefreshWorkoutPanel would wipe them.
bool WorkoutEditor::OnSave() {
  if (!currentPlaylist || !currentPlaylist->definition) return false;
  const auto& name = currentPlaylist->definition->workoutName;
  if (const auto refused = platform::CheckFileName(name); !refused.empty()) {
    dialogText =
        Localised("EDITOR_NAME_REFUSED", "This name cannot be a file name:") + " \"" + name + "\"";
    platform::Log::Warning("The workout cannot be saved as \"{}\": {}", name, refused);
    onChanged.Invoke();
    return false;
  }
  if (!currentPlaylist->Save(LocationMode::Editor)) {
    dialogText =
        Localised("EDITOR_NOT_WRITTEN", "The workout could not be written:") + " \"" + name + "\"";
    onChanged.Invoke();
    return false;
  }
  dialogText = Localised("EDITOR_SAVED", "Saved:") + " \"" + name + "\"";
  onChanged.Invoke();
  return true;
}

void WorkoutEditor::OnEditWorkoutField(const std::string& workoutName,
                                       const std::string& authorName,
                                       const std::string& leaderboardId,
                                       const std::string& sonyLeaderboardId) {
  // ignoreUpdates_ is set while RefreshWorkoutPanel works through the songs; field changes
  // arriving then are dropped instead of overwriting the header.
  if (!currentPlaylist || !currentPlaylist->definition || ignoreUpdates_) return;
  auto& header = *currentPlaylist->definition;
  header.workoutName = workoutName;
  header.authorName = authorName;
  header.leaderboardId = leaderboardId;
  // Text that is not a whole number keeps the previous id, while the three text fields are taken
  // as they come.
  if (const auto sony = WholeNumber(sonyLeaderboardId)) header.sonyLeaderboardId = *sony;
}

void WorkoutEditor::DeleteSong(std::size_t index) {
  if (!currentPlaylist || !currentPlaylist->songs || index >= currentPlaylist->songs->size()) {
    return;
  }
  currentPlaylist->RemoveSong(index);
  // Removal shifts the later songs down by one, so an old index could point at a different song.
  selectedSong = -1;
  RefreshWorkoutPanel();
}

// Adds a song for a track that already has a definition. Its action list starts with the tempo and
// the audio, both at beat 0, and holds no move cues yet.
void WorkoutEditor::AddTrackData(std::shared_ptr<WorkoutDefinition::TrackDefinition> track) {
  if (!currentPlaylist || !track) return;
  if (!currentPlaylist->songs) currentPlaylist->songs.emplace();
  dialogText.clear();
  SongDefinition song;
  song.trackDataName = track->trackId.trackId;
  song.musicActionList.emplace();
  song.musicActionList->push_back(std::make_unique<Actions::MusicActionBPM>(track->bpm, 0));
  song.musicActionList->push_back(std::make_unique<Actions::MusicActionAudio>(
      track->trackId.trackId, track->trackId.trackId, 0));
  // Moved from last, since the lines above still read the track's id and tempo.
  song.trackDefinition = std::move(track);
  currentPlaylist->songs->push_back(std::move(song));
  selectedSong = static_cast<int>(currentPlaylist->songs->size()) - 1;
  RefreshWorkoutPanel();
}

// Halves the beats of the move cues, so a cue at 8 goes to 4, pins tempo and audio to beat 0 and
// leaves messages where they are. Each further call halves the cues again, so it must run only
// when the cues are known to be too far out, as CheckTempo makes sure.
void WorkoutEditor::DoubleBeatFixup(std::size_t track) {
  if (!currentPlaylist || !currentPlaylist->songs || track >= currentPlaylist->songs->size()) {
    return;
  }
  auto& song = (*currentPlaylist->songs)[track];
  if (!song.musicActionList) return;
  for (auto& action : *song.musicActionList) {
    switch (action->musicActiontype) {
      case Actions::MusicActionType::Audio:
      case Actions::MusicActionType::BPM:
        action->beatNumber = 0;
        break;
      case Actions::MusicActionType::MoveCue:
        action->beatNumber /= 2;
        break;
      case Actions::MusicActionType::Message:
        break;
    }
  }
}

void WorkoutEditor::ValidateAllWorkouts() {
  StartRoutine(Validate());
}

// Brings the stored duration of each workout in line with the sum of its tracks: songs of 180 s
// and 200 s make 380 s. Workouts whose sum already matches are not written again.
engine::Routine WorkoutEditor::Validate() {
  platform::Log::Info("Validating workouts");
  auto* catalogue = Catalogue();
  if (!catalogue) co_return;
  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Game::Kordo, false);
  co_await engine::Until([catalogue] { return catalogue->workoutsLoaded; });
  auto* tracks = *WorkoutDefinition::TrackDataManager::instance;
  const auto list = catalogue->workoutList;
  for (auto& workout : *list) {
    if (workout.definition) {
      float duration = 0;
      if (!workout.songs) workout.songs.emplace();
      for (auto& song : *workout.songs) {
        // A song whose track is not found adds nothing to the sum.
        song.trackDefinition = tracks ? tracks->GetTrackDefinition(song.trackDataName) : nullptr;
        if (song.trackDefinition) duration += song.trackDefinition->duration;
      }
      if (duration != workout.definition->duration) {
        workout.definition->duration = duration;
        platform::Log::Info("Saving {}", workout.definition->workoutName);
        workout.Save(LocationMode::Editor);
      }
    }
    // One workout per frame keeps the editor responding during a long list.
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  platform::Log::Info("Validation done");
}

// Clears dialogText first, so a caller with something to tell must set its text after this call.
// The tempo check comes before onChanged, so listeners see cues that are already corrected.
void WorkoutEditor::RefreshWorkoutPanel() {
  dialogText.clear();
  if (currentPlaylist && currentPlaylist->songs) {
    ignoreUpdates_ = true;
    for (std::size_t i = 0; i < currentPlaylist->songs->size(); ++i) CheckTempo(i);
    ignoreUpdates_ = false;
  }
  onChanged.Invoke();
}

// Detects cues laid out at double tempo and halves them. The caller guarantees an open workout
// with songs and a valid index. A 180 s track at 120 bpm has 360 beats, so the limit is 540: a
// last action at beat 700 is brought to 350, one at 500 stays. The last action in the list stands
// for the furthest one.
void WorkoutEditor::CheckTempo(std::size_t index) {
  auto& song = (*currentPlaylist->songs)[index];
  auto* track = song.ResolveTrackDefinition();
  // A song whose track is gone, or that has no actions, is listed as it is.
  if (!track || track->bpm <= 0 || !song.musicActionList || song.musicActionList->empty()) {
    platform::Log::Warning("Track:{} has no tempo check", SongTitle(song));
    return;
  }
  // A lambda rather than a value, so that the second log line shows the beat after the halving.
  const auto lastBeat = [&song] { return song.musicActionList->back()->beatNumber; };
  const float beatsInSong = track->duration / (60.0f / track->bpm);
  platform::Log::Info("Track:{},{}/{}", SongTitle(song), lastBeat(), beatsInSong);
  if (beatsInSong * 1.5f < lastBeat()) {
    DoubleBeatFixup(index);
    platform::Log::Info("Fixed Track:{},{}/{}", SongTitle(song), lastBeat(), beatsInSong);
  }
}

// Sets message and busy together and announces them once. The closing call of a routine passes
// false, which lets new jobs start; an empty key clears the message.
void WorkoutEditor::Say(const std::string& key, const std::string& english, bool busyNow) {
  dialogText = key.empty() ? std::string() : Localised(key, english);
  busy = busyNow;
  onChanged.Invoke();
}

// Flags and selection are announced before the song editor is given the song, so listeners have
// switched panels by then.
void WorkoutEditor::EditSong(std::size_t index) {
  if (!currentPlaylist || !currentPlaylist->songs || index >= currentPlaylist->songs->size()) {
    return;
  }
  selectedSong = static_cast<int>(index);
  songPanelShown = true;
  playlistPanelShown = false;
  dialogText.clear();
  onChanged.Invoke();
  if (auto* songs = *SongEditor::instance) songs->EditSong((*currentPlaylist->songs)[index]);
}

void WorkoutEditor::SwitchToPlaylist() {
  // The song editor is closed before the refresh, which may change the beats of the songs.
  if (auto* songs = *SongEditor::instance) songs->Close();
  songPanelShown = false;
  playlistPanelShown = false;
  RefreshWorkoutPanel();
}

void WorkoutEditor::AddSongFromBrowser(const std::string& fileName) {
  if (!currentPlaylist || busy) return;
  if (!currentPlaylist->songs) currentPlaylist->songs.emplace();
  // Sets busy before the import starts, so a second request during it returns at the top.
  Say("EDITOR_PROCESSING", "Processing the song: converting it and finding its beats...", true);
  SongDefinition song;
  song.trackDefinition = std::make_shared<WorkoutDefinition::TrackDefinition>();
  song.trackDefinition->locationMode = LocationMode::Editor;
  song.trackDefinition->trackData = std::make_unique<WorkoutDefinition::TrackData>();
  song.trackDefinition->trackData->PopulateTrackDataFromAudioFile(fileName, LocationMode::Editor,
                                                                  Game::Kordo);
  // The song joins the workout at once, without an action list; WaitForImport completes it or
  // takes it out again.
  currentPlaylist->songs->push_back(std::move(song));
  selectedSong = static_cast<int>(currentPlaylist->songs->size()) - 1;
  StartRoutine(WaitForImport(currentPlaylist->songs->size() - 1));
}

engine::Routine WorkoutEditor::WaitForImport(std::size_t index) {
  using WorkoutDefinition::TrackDataState;
  platform::Log::Info("Track processing started ");
  // Sharing ownership of the track keeps it and the data it owns alive through the wait, even if
  // the song is deleted or another workout is opened. The index is used only here, as it may no
  // longer fit afterwards.
  auto track = (*currentPlaylist->songs)[index].trackDefinition;
  auto* data = track->trackData.get();
  co_await engine::While([data] { return data->trackDataState == TrackDataState::Loading; });
  platform::Log::Info("Track processing status ={}", static_cast<int>(data->trackDataState));
  // The workout may have been replaced meanwhile; the song is found again by its track.
  auto found = [this, &track]() -> SongDefinition* {
    if (!currentPlaylist || !currentPlaylist->songs) return nullptr;
    for (auto& s : *currentPlaylist->songs) {
      if (s.trackDefinition == track) return &s;
    }
    return nullptr;
  };
  if (data->trackDataState == TrackDataState::Failed) {
    if (auto* song = found()) {
      // RemoveSong wants an index, which is the distance of the found song from the start of the
      // array.
      const auto at = static_cast<std::size_t>(song - currentPlaylist->songs->data());
      currentPlaylist->RemoveSong(at);
    }
    selectedSong = -1;
    Say("EDITOR_IMPORT_FAILED", "The song could not be analysed; it was not added.", false);
    co_return;
  }
  auto* song = found();
  if (!song) {
    // The song was removed during the import, so there is nothing to complete, but busy must still
    // be cleared or later imports would be refused.
    busy = false;
    co_return;
  }
  const auto& id = data->trackId.trackId;
  // From here the placeholder becomes a normal song: its name is the id from the analysis, and
  // tempo and audio start the action list at beat 0.
  song->trackDataName = id;
  song->musicActionList.emplace();
  song->musicActionList->push_back(std::make_unique<Actions::MusicActionBPM>(data->bpm, 0));
  song->musicActionList->push_back(
      std::make_unique<Actions::MusicActionAudio>(data->originalFilePath, id, 0));
  if (!track->LoadTrackDefinition(id, LocationMode::Editor)) {
    // The analysis gave no definition of its own: the track data tells what the song is.
    track->DescribeFrom(*data);
    track->firstBeatStartDelay = data->firstBeatOffset;
    track->SaveTrackDefinition();
  }
  // Cleared before the refresh, which also removes the processing message and tells listeners that
  // the editor is free again.
  busy = false;
  RefreshWorkoutPanel();
}

void WorkoutEditor::BulkImport() {
  if (busy) return;
  StartRoutine(RebuildTracks());
}

// Goes through the track data files one after the other. Tracks whose definition loads keep it;
// for the others one is described from the track data and stored. The waveform image is made again
// in both cases.
engine::Routine WorkoutEditor::RebuildTracks() {
  using WorkoutDefinition::TrackDataState;
  Say("EDITOR_REBUILDING", "Rebuilding the track definitions and waveforms...", true);
  const auto folder = Paths::TrackDataFolder(LocationMode::Editor);
  for (const auto& file : FilesIn(folder, ".txt")) {
    const std::string name = file.filename().string();
    constexpr std::string_view kSuffix = ".trackdata.txt";
    // The listing goes by the last extension alone, so other .txt files are passed over here.
    // "abc.trackdata.txt" gives the id "abc"; a name that is nothing but the suffix would give an
    // empty id and is skipped.
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
    const std::string id = name.substr(0, name.size() - kSuffix.size());
    auto track = std::make_shared<WorkoutDefinition::TrackDefinition>();
    if (track->LoadTrackDefinition(id, LocationMode::Editor)) {
      co_await engine::NextFrame();
    } else {
      // Lives in the routine's frame, so the reference in the wait below stays valid between
      // frames.
      WorkoutDefinition::TrackData data;
      data.LoadTrackData(id, LocationMode::Editor);
      co_await engine::While([&data] { return data.trackDataState == TrackDataState::Loading; });
      track->locationMode = LocationMode::Editor;
      track->DescribeFrom(data);
      track->SaveTrackDefinition();
      co_await engine::NextFrame();
    }
    co_await track->GenerateWavImageData(131071);
  }
  platform::Log::Info("Done!");
  co_await engine::NextFrame();
  Say("EDITOR_REBUILT", "The track definitions and waveforms are rebuilt.", false);
}

void WorkoutEditor::ImportFolder() {
  if (busy) return;
  if (importFolder->empty()) {
    Say("EDITOR_NO_IMPORT_FOLDER", "No import folder is set (the setting editorImportFolder).",
        false);
    return;
  }
  StartRoutine(ImportFiles(*importFolder));
}

// The folder is taken by value because the routine goes on after its caller has returned.
engine::Routine WorkoutEditor::ImportFiles(std::string folder) {
  using WorkoutDefinition::TrackDataState;
  Say("EDITOR_IMPORTING", "Analysing the songs of the import folder...", true);
  const auto wavFolder = Paths::WavDataFolder(LocationMode::Editor);
  for (const auto& file : FilesIn(folder, ".mp3")) {
    const auto id = WorkoutDefinition::TrackData::TrackId::FromFilePath(file.string()).trackId;
    // A song counts as done only when both its audio and its track data exist, so running the
    // import again picks up where it stopped, and a song with just one of the two is analysed
    // anew.
    if (platform::IsFile(wavFolder + id + ".wav") &&
        platform::IsFile(wavFolder + id + ".trackdata.txt")) {
      co_await engine::NextFrame();
      continue;
    }
    platform::Log::Info("Track processing started {}", file.string());
    WorkoutDefinition::TrackData data;
    data.PopulateTrackDataFromAudioFile(file.string(), LocationMode::Editor, Game::Kordo);
    // Waits for one song to finish before starting the next. The loop goes on whatever the final
    // state is, so one song that fails does not hold up the rest.
    co_await engine::While([&data] { return data.trackDataState == TrackDataState::Loading; });
    platform::Log::Info("Track processing status ={}", static_cast<int>(data.trackDataState));
    co_await engine::NextFrame();
  }
  platform::Log::Info("Done!");
  Say("EDITOR_IMPORTED", "The songs of the import folder are analysed.", false);
}

void WorkoutEditor::FixCues() {
  if (busy) return;
  if (cueFixFolder->empty()) {
    Say("EDITOR_NO_CUE_FOLDER", "No cue list folder is set (the setting editorCueFixFolder).",
        false);
    return;
  }
  if (!Catalogue()) return;
  StartRoutine(FixCueFiles(*cueFixFolder));
}

// Applies text files to the workouts named like them. A file holds records "song,beat,move"
// separated by bars, with songs counted from 0: "0,4,Boxing_Jab|0,4,Boxing_Hook|1,8,Boxing_Squat"
// puts a jab on beat 4 and a hook on beat 5 of the first song and a squat on beat 8 of the second.
engine::Routine WorkoutEditor::FixCueFiles(std::string folder) {
  Say("EDITOR_FIXING", "Applying the cue lists...", true);
  co_await engine::NextFrame();
  auto* catalogue = Catalogue();
  if (catalogue) {
    catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Game::Kordo, false);
    co_await engine::Until([catalogue] { return catalogue->workoutsLoaded; });
  }
  auto* tracks = *WorkoutDefinition::TrackDataManager::instance;
  if (!catalogue || !catalogue->workoutList) {
    // An early way out that still has to clear busy and the message.
    Say("", "", false);
    co_return;
  }
  for (const auto& file : FilesIn(folder, ".txt")) {
    WorkoutPlaylist* workout = nullptr;
    for (auto& w : *catalogue->workoutList) {
      if (w.definition && w.definition->workoutName == file.stem().string()) {
        workout = &w;
        break;
      }
    }
    const auto text = platform::ReadFile(file);
    // Files that match no workout, cannot be read or belong to a workout without songs are passed
    // over, and nothing is saved for them.
    if (!workout || !text || !workout->songs) continue;
    int lastSong = -1;
    std::optional<int> lastBeat, usedBeat;
    std::size_t from = 0;
    while (from <= text->size()) {
      // With no further bar, min turns npos into the text's length, so the last record needs no
      // closing bar; from then lies past the end and the loop stops.
      const auto bar = std::min(text->find('|', from), text->size());
      const std::string_view record(text->data() + from, bar - from);
      from = bar + 1;
      const auto comma1 = record.find(',');
      const auto comma2 = comma1 == std::string_view::npos ? comma1 : record.find(',', comma1 + 1);
      // An empty record, such as the one after a closing bar, or one with fewer than two commas is
      // skipped silently; numbers that do not read or a song out of range are logged below.
      if (record.empty() || comma2 == std::string_view::npos) continue;
      const auto songIndex = WholeNumber(record.substr(0, comma1));
      const auto beat = WholeNumber(record.substr(comma1 + 1, comma2 - comma1 - 1));
      if (!songIndex || !beat || *songIndex < 0 ||
          *songIndex >= static_cast<int>(workout->songs->size())) {
        platform::Log::Warning("A cue list record of {} does not read: {}", file.string(),
                               std::string(record));
        continue;
      }
      auto& song = (*workout->songs)[*songIndex];
      // Repeats are counted within one song, so beat 4 at the start of the next song is 4 again.
      // The track is also looked up just once per run of records for the same song.
      if (*songIndex != lastSong) {
        if (tracks) song.trackDefinition = tracks->GetTrackDefinition(song.trackDataName);
        lastBeat.reset();
        usedBeat.reset();
        lastSong = *songIndex;
      }
      // A beat written twice in a row means the next beat: 4, 4, 4 are 4, 5, 6.
      const int at = lastBeat && *lastBeat == *beat && usedBeat ? *usedBeat + 1 : *beat;
      // The beat as written and the beat as used are kept apart: the first tells whether the next
      // record repeats it, the second where to count on from.
      lastBeat = *beat;
      usedBeat = at;
      const auto* track = song.ResolveTrackDefinition();
      // The move name is everything after the second comma, and a name missing from the table is
      // passed on as None. Without a track, tempo and delay are given as 0.
      song.EditMoveAction(Actions::MoveChannel::Kordo_Center, static_cast<float>(at),
                          MoveNamed(std::string_view(record).substr(comma2 + 1)),
                          track ? track->bpm : 0, track ? track->firstBeatStartDelay : 0);
    }
    // Saved once per file, after all its records have been applied.
    workout->Save(LocationMode::Editor);
    co_await engine::NextFrame();
  }
  platform::Log::Info("Done!");
  Say("EDITOR_FIXED", "The cue lists are applied and their workouts saved.", false);
}

// Gives the texts in the order in which OnEditWorkoutField takes them, and four empty ones without
// an open workout, so callers can rely on four entries.
std::vector<std::string> WorkoutEditor::HeaderTexts() const {
  if (!currentPlaylist || !currentPlaylist->definition) return {"", "", "", ""};
  const auto& header = *currentPlaylist->definition;
  return {header.workoutName, header.authorName, header.leaderboardId,
          std::to_string(header.sonyLeaderboardId)};
}

// Falls back to the track data name when the track is not found or has no title.
std::string WorkoutEditor::SongTitle(SongDefinition& song) {
  const auto* track = song.ResolveTrackDefinition();
  if (track && !track->tagLibTitle.empty()) return track->tagLibTitle;
  return song.trackDataName;
}

}  // namespace Zentri::WorkoutEditor
