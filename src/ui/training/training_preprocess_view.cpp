#include "ui/training/training_preprocess_view.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/panels/child_switch.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "services/localisation/localisation_manager.h"
#include "session/stats/current_workout.h"
#include "ui/playlists/playlist_rules.h"
#include "ui/playlists/track_audio.h"
#include "ui/playlists/track_select_view.h"
#include "ui/training/waveform_texture.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::AudioClipStatus;

namespace {

std::string Localised(std::string_view key, const std::string& english, std::string_view location) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, location);
  }
  return english;
}

Profiles::ProfileSettingsKordo* GameSettings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings.kordo : nullptr;
}

/// Drawn half as wide: a column for every few tenths of a second of a song of a few minutes.
constexpr glm::ivec2 kWaveformSize{2048, 96};

}  // namespace

std::string PlaylistSummary(const std::string& name, int songs) {
  std::string text =
      songs == 1 ? Localised("TRAINING_PLAYLIST_SUMMARY_ONE", "Playlist: {0} containing 1 song",
                             "TrainingPreprocessView")
                 : Localised("TRAINING_PLAYLIST_SUMMARY", "Playlist: {0} containing {1} songs",
                             "TrainingPreprocessView");
  // A translation is text, never a format: the name may hold braces of its own, so the count
  // goes in first.
  if (const auto at = text.find("{1}"); at != std::string::npos) {
    text.replace(at, 3, std::to_string(songs));
  }
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

void TrainingPreprocessView::OnError(const std::string& msg) {
  EventHub::InvokeString(kErrorEvent, msg);
}

namespace {

/// Whether the summary is still on the player's way: the panel they are on, or one behind the
/// room they are choosing.
bool OnTheWay(const std::string& panel) {
  const auto* menus = *MenuChildSwitch::instance;
  return menus && std::ranges::find(menus->history, panel) != menus->history.end();
}

/// A song's samples are tens of megabytes; nothing in the menus plays a class's song.
void LetGo(Zentri::WorkoutDefinition::TrackDefinition& track) {
  if (track.audioClip && track.Status() == AudioClipStatus::Loaded) track.FreeTrackData();
}

}  // namespace

void TrainingPreprocessView::OnDisable() {
  if (!drawn_ || OnTheWay(gameObject.name)) return;
  auto track = std::move(drawn_);
  const auto status = track->Status();
  if (status != AudioClipStatus::Loading && status != AudioClipStatus::WaitForOgg) {
    LetGo(*track);
    return;
  }
  // Still loading: the load runs on the library, so the library lets go of it once done, unless
  // by then the player came back here or a class began.
  auto* library = *Zentri::WorkoutDefinition::TrackDataManager::instance;
  if (!library) return;
  library->StartRoutine([](std::shared_ptr<Zentri::WorkoutDefinition::TrackDefinition> song,
                           std::string panel) -> engine::Routine {
    co_await engine::While([song] {
      const auto now = song->Status();
      return now == AudioClipStatus::Loading || now == AudioClipStatus::WaitForOgg;
    });
    if (*GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby &&
        !OnTheWay(panel)) {
      LetGo(*song);
    }
  }(std::move(track), gameObject.name));
}

void TrainingPreprocessView::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void TrainingPreprocessView::OnEnable() {
  instance = this;
  // The menu wakes every panel for a frame on its way back to the lobby; only the summary the
  // player opened reads the playlist.
  const auto* menus = *MenuChildSwitch::instance;
  if (menus && (menus->history.empty() || menus->history.back() != gameObject.name)) return;
  if (auto* sw = _errorSwitch.Get()) sw->Select("Ok");
  auto* current = *CurrentWorkout::instance;
  const auto playlist = current ? current->_workout : nullptr;
  if (!playlist || !playlist->definition) {
    DisplayError(Localised("TRAINING_NO_PLAYLIST", "Choose a playlist to train to first.",
                           "TrainingPreprocessView"));
    return;
  }
  const int songs = playlist->songs ? static_cast<int>(playlist->songs->size()) : 0;
  if (auto* label = _trackNameLabel.Get()) {
    label->SetText(PlaylistSummary(playlist->definition->workoutName, songs));
  }
  if (auto* go = _advanceButton.Get()) go->SetActive(true);
  const auto first = songs > 0 ? (*playlist->songs)[0].trackDefinition : nullptr;
  if (!first) {
    DisplayError(Localised("TRAINING_NO_SONG", "This playlist has no song to train to.",
                           "TrainingPreprocessView"));
    return;
  }
  first->LoadTrackData();
  if (auto* tempo = _bpmView.Get()) {
    const float bpm = first->trackData && first->trackData->trackDataState ==
                                              WorkoutDefinition::TrackDataState::Ready
                          ? first->trackData->bpm
                          : first->bpm;
    tempo->Set(bpm);
    // A tempo nobody measured is not shown as 0.
    if (auto* label = tempo->_bpmLabel.Get()) label->gameObject.SetActive(bpm > 0);
  }
  if (waveform) StartRoutine(DrawFirstSong());
}

engine::Routine TrainingPreprocessView::DrawFirstSong() {
  auto* current = *CurrentWorkout::instance;
  const auto playlist = current ? current->_workout : nullptr;
  if (!playlist || !playlist->songs || playlist->songs->empty()) co_return;
  const auto track = (*playlist->songs)[0].trackDefinition;
  if (!track) co_return;
  drawn_ = track;
  co_await AwaitTrackAudio(track);
  if (track->Status() != AudioClipStatus::Loaded) co_return;
  if (auto* picture = waveform.Get()) picture->Set(track->audioClip, kWaveformSize, -1);
}

void TrainingPreprocessView::OnSongTrackingStarted(const std::string& originalFileName) {
  auto word = Localised("PROCESSOR_TRACK_LABEL", "Track", "TrainingPreprocessView");
  const auto first = word.find_first_not_of(' ');
  const auto last = word.find_last_not_of(' ');
  word = first == std::string::npos ? std::string() : word.substr(first, last - first + 1);
  if (auto* label = _trackNameLabel.Get()) label->SetText(word + ":" + originalFileName);
}

void TrainingPreprocessView::DisplayError(const std::string& msg) {
  if (auto* label = _errorLabel.Get()) label->SetText(msg);
  if (auto* sw = _errorSwitch.Get()) sw->Select("Error");
  if (auto* go = _advanceButton.Get()) go->SetActive(false);
}

void TrainingDifficultyView::OnEnable() {
  if (auto* slider = _Slider.Get()) {
    slider->SetRange(0, 2);
    slider->SetWholeNumbers(true);
  }
  DisplayValue();
}

void TrainingDifficultyView::DisplayValue() {
  const auto* settings = GameSettings();
  if (!settings) return;
  const auto difficulty = settings->trainingDifficulty;
  if (auto* slider = _Slider.Get()) slider->SetValueWithoutNotify(static_cast<float>(difficulty));
  if (auto* label = _valueLabel.Get()) {
    label->SetText(Localised(DifficultyKey("TRAININGDIFFICULTY_", difficulty),
                             std::string(DifficultyName(difficulty)), "TrainingDifficultyView"));
  }
}

void TrainingDifficultyView::UpdateValue() {
  auto* settings = GameSettings();
  auto* slider = _Slider.Get();
  if (!settings || !slider) return;
  const int chosen = std::clamp(static_cast<int>(slider->Value()), 0, 2);
  settings->trainingDifficulty = static_cast<Profiles::TrainingDifficulty>(chosen);
  if (auto* accounts = *Profiles::AccountManager::instance) accounts->SaveChanges();
  DisplayValue();
}

void EnergyImage::Awake() {
  if (!_image) {
    if (auto* image = gameObject.GetComponent<engine::Image>()) _image = *image;
  }
  if (auto* texture = _generatedTexture.Get()) {
    texture->_createdEvent.Add(*this, &EnergyImage::UpdateView);
    // A picture made before this image woke is shown as well.
    if (texture->_texture) UpdateView();
  }
}

void EnergyImage::UpdateView() {
  auto* image = _image.Get();
  auto* texture = _generatedTexture.Get();
  if (image && texture) image->SetTexture(texture->_texture);
}

}  // namespace Zentri::Kordo::UI
