#include "authoring/workout_editor.h"

#include <charconv>
#include <string_view>

#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_definition_manager.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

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
      platform::Log::Error("The editor folder {} cannot be made: {}", root + folder,
                           made.ErrorMessage());
    }
  }
}

void WorkoutEditor::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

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
  co_await engine::Until([] { return Catalogue() == nullptr || Catalogue()->workoutsLoaded; });
  workoutNames.clear();
  if (auto* catalogue = Catalogue(); catalogue && catalogue->workoutList) {
    for (const auto& workout : *catalogue->workoutList) {
      workoutNames.push_back(workout.definition ? workout.definition->workoutName
                                                : WorkoutInfo{}.workoutName);
    }
  }
  onChanged.Invoke();
}

void WorkoutEditor::OnNewPlaylist() {
  currentPlaylist.emplace();
  currentPlaylist->definition.emplace();
  currentPlaylist->definition->workoutName = kNewWorkoutName;
  currentPlaylist->songs.emplace();
  selectedSong = -1;
  playlistPanelShown = false;
  RefreshWorkoutPanel();
}

void WorkoutEditor::Load(const std::string& workoutName) {
  auto* catalogue = Catalogue();
  if (!catalogue || !catalogue->workoutList) return;
  for (auto& workout : *catalogue->workoutList) {
    if (workout.definition && workout.definition->workoutName == workoutName) {
      currentPlaylist = workout;
      if (!currentPlaylist->songs) currentPlaylist->songs.emplace();
      selectedSong = -1;
      playlistPanelShown = false;
      RefreshWorkoutPanel();
      return;
    }
  }
}

bool WorkoutEditor::OnSave() {
  if (!currentPlaylist || !currentPlaylist->definition) return false;
  const auto& name = currentPlaylist->definition->workoutName;
  if (const auto refused = platform::CheckFileName(name); !refused.empty()) {
    dialogText = "The workout cannot be saved as \"" + name + "\": " + std::string(refused);
    platform::Log::Error("{}", dialogText);
    onChanged.Invoke();
    return false;
  }
  if (!currentPlaylist->Save(LocationMode::Editor)) {
    dialogText = "The workout \"" + name + "\" could not be written";
    onChanged.Invoke();
    return false;
  }
  dialogText.clear();
  onChanged.Invoke();
  return true;
}

void WorkoutEditor::OnEditWorkoutField(const std::string& workoutName,
                                       const std::string& authorName,
                                       const std::string& leaderboardId,
                                       const std::string& sonyLeaderboardId) {
  if (!currentPlaylist || !currentPlaylist->definition || ignoreUpdates_) return;
  auto& header = *currentPlaylist->definition;
  header.workoutName = workoutName;
  header.authorName = authorName;
  header.leaderboardId = leaderboardId;
  if (const auto sony = WholeNumber(sonyLeaderboardId)) header.sonyLeaderboardId = *sony;
}

void WorkoutEditor::DeleteSong(std::size_t index) {
  if (!currentPlaylist || !currentPlaylist->songs || index >= currentPlaylist->songs->size()) {
    return;
  }
  currentPlaylist->RemoveSong(index);
  selectedSong = -1;
  RefreshWorkoutPanel();
}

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
  song.trackDefinition = std::move(track);
  currentPlaylist->songs->push_back(std::move(song));
  selectedSong = static_cast<int>(currentPlaylist->songs->size()) - 1;
  RefreshWorkoutPanel();
}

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
        song.trackDefinition = tracks ? tracks->GetTrackDefinition(song.trackDataName) : nullptr;
        if (song.trackDefinition) duration += song.trackDefinition->duration;
      }
      if (duration != workout.definition->duration) {
        workout.definition->duration = duration;
        platform::Log::Info("Saving {}", workout.definition->workoutName);
        workout.Save(LocationMode::Editor);
      }
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  platform::Log::Info("Validation done");
}

void WorkoutEditor::RefreshWorkoutPanel() {
  dialogText.clear();
  if (currentPlaylist && currentPlaylist->songs) {
    ignoreUpdates_ = true;
    for (std::size_t i = 0; i < currentPlaylist->songs->size(); ++i) CheckTempo(i);
    ignoreUpdates_ = false;
  }
  onChanged.Invoke();
}

void WorkoutEditor::CheckTempo(std::size_t index) {
  auto& song = (*currentPlaylist->songs)[index];
  auto* track = song.ResolveTrackDefinition();
  // A song whose track is gone, or that has no actions, is listed as it is.
  if (!track || track->bpm <= 0 || !song.musicActionList || song.musicActionList->empty()) {
    platform::Log::Warning("Track:{} has no tempo check", SongTitle(song));
    return;
  }
  const auto lastBeat = [&song] { return song.musicActionList->back()->beatNumber; };
  const float beatsInSong = track->duration / (60.0f / track->bpm);
  platform::Log::Info("Track:{},{}/{}", SongTitle(song), lastBeat(), beatsInSong);
  if (beatsInSong * 1.5f < lastBeat()) {
    DoubleBeatFixup(index);
    platform::Log::Info("Fixed Track:{},{}/{}", SongTitle(song), lastBeat(), beatsInSong);
  }
}

std::vector<std::string> WorkoutEditor::HeaderTexts() const {
  if (!currentPlaylist || !currentPlaylist->definition) return {"", "", "", ""};
  const auto& header = *currentPlaylist->definition;
  return {header.workoutName, header.authorName, header.leaderboardId,
          std::to_string(header.sonyLeaderboardId)};
}

std::string WorkoutEditor::SongTitle(SongDefinition& song) {
  const auto* track = song.ResolveTrackDefinition();
  if (track && !track->tagLibTitle.empty()) return track->tagLibTitle;
  return song.trackDataName;
}

}  // namespace Zentri::WorkoutEditor
