/*
 * Fills the picker's list from the track library and runs one preview at a time. Tracks flow from
 * the library into trackList, through the genre filter into genreTrackList, and from there a page
 * at a time into the row buttons, whose clicks come back to OnTrackSelect and PreviewTrack.
 * previewTrack is the shared state of the preview: rows compare themselves with it to choose their
 * label, and a finished load plays only if it still matches. The list stays empty until the
 * library reports its tracks loaded.
 */
#include "ui/playlists/track_select_view.h"

#include <algorithm>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "content/lobby_music/locker_room_music_player.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "core/tools/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "ui/playlists/playlist_rules.h"
#include "ui/playlists/track_audio.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::TrackDataManager;
using WorkoutDefinition::TrackGenre;

namespace {

std::string Localised(std::string_view key, const std::string& english) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, TrackSelectView::kLocation,
                                       "TGetGenreLocalisedString");
  }
  return english;
}

/// Titles in the order a reader of any of our languages expects, accents and case aside.
void SortByTitle(std::vector<Track>& tracks) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !collator) {
    // When ICU can't give a collator the list is still sorted, by the plain byte order of the
    // titles.
    std::ranges::sort(tracks, {}, [](const Track& t) { return t->tagLibTitle; });
    return;
  }
  std::ranges::sort(tracks, [&](const Track& a, const Track& b) {
    UErrorCode error = U_ZERO_ERROR;
    return collator->compareUTF8(a->tagLibTitle, b->tagLibTitle, error) == UCOL_LESS;
  });
}

}  // namespace

void TrackSelectView::Awake() {
  // A source wired up beforehand is kept; otherwise one on this object is reused, or added if
  // there is none.
  if (!previewAudioSource) {
    auto* source = gameObject.GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    previewAudioSource = *source;
  }
  StartRoutine(WaitForLibrary());
}

engine::Routine TrackSelectView::WaitForLibrary() {
  co_await engine::NextFrame();
  co_await engine::Until([] {
    auto* library = *TrackDataManager::instance;
    return library && library->trackListLoaded();
  });
  Repopulate();
}

void TrackSelectView::Repopulate() {
  trackList.clear();
  if (auto* library = *TrackDataManager::instance) {
    // A track that a package and the game both hold is offered once, as the library finds it.
    for (const auto& track : library->GetTrackDefinitionList()) {
      if (track && std::ranges::none_of(trackList, [&](const Track& listed) {
            return listed->trackId == track->trackId;
          })) {
        trackList.push_back(track);
      }
    }
  }
  SortByTitle(trackList);
  // Set before ChangeFilter raises its events, so a listener that asks Loaded() gets true.
  loaded_ = true;
  ChangeFilter(TrackGenre::None);
}

void TrackSelectView::ChangeFilter(TrackGenre genre) {
  currentGenre = genre;
  // The filtered list has to be rebuilt first: the empty text and the length sent to onListChanged
  // both read it.
  ApplyFilter();
  if (auto* why = emptyText.Get()) {
    why->SetText(genre == TrackGenre::None
                     ? Localised("MYCLASSES_PICKER_EMPTY", "No songs have been installed yet.")
                     : Localised("MYCLASSES_PICKER_EMPTY_GENRE", "No song of this genre yet."));
    why->gameObject.SetActive(genreTrackList.empty());
  }
  onGenreShown.Invoke(genre);
  onListChanged.Invoke(static_cast<int>(genreTrackList.size()));
}

void TrackSelectView::ApplyFilter() {
  genreTrackList.clear();
  for (const auto& track : trackList) {
    if (PickerOffers(*track, currentGenre)) genreTrackList.push_back(track);
  }
}

void TrackSelectView::SetPage(int first) {
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i) {
    auto* row = pageButtons[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const int k = first + i;
    // With 8 rows, `first` at 16 and 20 tracks, rows 0 to 3 show tracks 16 to 19 and rows 4 to 7
    // are hidden. A hidden row keeps its old track, which is why the redraws in Play and
    // StopPreviewTrack touch active rows only.
    const bool shown = k >= 0 && k < static_cast<int>(genreTrackList.size());
    if (shown) row->Set(genreTrackList[static_cast<std::size_t>(k)], *this);
    row->gameObject.SetActive(shown);
  }
}

std::string TrackSelectView::GetGenreLocalisedString(TrackGenre genre) {
  switch (genre) {
    case TrackGenre::None:
      return Localised("MYCLASSES_FILTER_NONE", "None");
    case TrackGenre::Pop:
      return Localised("MYCLASSES_FILTER_POP", "Pop");
    case TrackGenre::Rock:
      return Localised("MYCLASSES_FILTER_ROCK", "Rock");
    case TrackGenre::Electronic:
      return Localised("MYCLASSES_FILTER_ELECTRONIC", "Electronic");
    case TrackGenre::HipHop:
      return Localised("MYCLASSES_FILTER_HIPHOP", "HipHop");
  }
  return {};
}

void TrackSelectView::OnTrackSelect(const Track& track) {
  // Listeners get the track before the preview stops, since stopping frees the previewed track's
  // data.
  if (!onTrackSelected.Empty()) onTrackSelected.Invoke(track);
  StopPreviewTrack();
}

void TrackSelectView::PreviewTrack(const Track& track) {
  // While a load is pending further preview clicks are dropped, so at most one WaitAndPlay is
  // started per wait.
  if (waitingForPreview || !track) return;
  if (track == previewTrack) {
    StopPreviewTrack();
    return;
  }
  if (previewTrack) {
    if (auto* source = previewAudioSource.Get()) source->Stop();
  }
  // Recorded before the load starts, because WaitAndPlay checks against it when the audio is
  // ready.
  previewTrack = track;
  if (track->audioClip && track->Status() == AudioClipStatus::Loaded) {
    Play(track);
    return;
  }
  waitingForPreview = true;
  StartRoutine(WaitAndPlay(track));
}

// Takes the track by value: the routine runs on after PreviewTrack returns, so a reference to the
// caller's track could dangle.
engine::Routine TrackSelectView::WaitAndPlay(Track track) {
  co_await AwaitTrackAudio(track);
  waitingForPreview = false;
  // The picker may have been closed during the wait, which clears previewTrack; the loaded audio
  // then stays silent.
  if (track->Status() == AudioClipStatus::Loaded && track == previewTrack) {
    Play(track);
  } else if (track == previewTrack) {
    // After a failed load the track must be forgotten, or the next click on it would count as a
    // stop instead of a new try.
    previewTrack.reset();
    SetPage(0);
  }
}

void TrackSelectView::Play(const Track& track) {
  waitingForPreview = false;
  if (auto* source = previewAudioSource.Get()) {
    source->clip = track->audioClip;
    source->volume = 1;
    source->Play();
  }
  // The flag keeps a switch from one preview to another from muting the music a second time.
  if (auto* music = lockerRoomMusic.Get(); music && !mutedMusic_) {
    music->Mute();
    mutedMusic_ = true;
  }
  // Setting each visible row to its own track rewrites its label, so the new preview reads "Stop"
  // and the others "Listen".
  for (auto& row : pageButtons) {
    if (auto* r = row.Get(); r && r->gameObject.ActiveSelf()) r->Set(r->trackData, *this);
  }
}

void TrackSelectView::StopPreviewTrack() {
  if (auto* source = previewAudioSource.Get()) {
    source->Stop();
    // The source lets go of the clip before the track frees its data, so it isn't left pointing at
    // freed audio.
    source->clip = nullptr;
    if (previewTrack) {
      previewTrack->FreeTrackData();
      previewTrack.reset();
    }
  }
  // Only the music this picker paused is given back: closing the menu for a class must not
  // start the lobby's music again.
  if (auto* music = lockerRoomMusic.Get(); music && mutedMusic_) music->UnMute();
  mutedMusic_ = false;
  for (auto& row : pageButtons) {
    if (auto* r = row.Get(); r && r->gameObject.ActiveSelf()) r->Set(r->trackData, *this);
  }
}

void TrackSelectView::OnEnable() {
  if (auto* music = engine::World::Current().Find("Music")) {
    if (auto* player = music->GetComponent<SoundEffects::LockerRoomMusicPlayer>())
      lockerRoomMusic = *player;
  }
}

void TrackSelectView::OnDisable() {
  // Cleared here so that a picker opened again accepts preview clicks even if the old wait never
  // finished.
  waitingForPreview = false;
  StopPreviewTrack();
}

void TrackSelectButtonHandler::Set(const Track& track, TrackSelectView& browser) {
  trackData = track;
  view = browser;
  // An empty track is stored, but the row's texts stay as they were.
  if (!track) return;
  if (auto* title = fileName.Get()) title->SetText(track->tagLibTitle);
  if (auto* length = duration.Get())
    length->SetText(Tools::Format::SecondsToString(track->duration));
  if (auto* label = previewLabel.Get()) {
    label->SetText(browser.previewTrack == track ? Localised("MYCLASSES_PREVIEW_STOP", "Stop")
                                                 : Localised("MYCLASSES_PREVIEW", "Listen"));
  }
}

void TrackSelectButtonHandler::OnClick() {
  if (auto* picker = view.Get()) picker->OnTrackSelect(trackData);
}

void TrackSelectButtonHandler::OnPreview() {
  if (auto* picker = view.Get()) picker->PreviewTrack(trackData);
}

void BpmView::Awake() {
  // A tempo given before the view woke stays.
  if (!told_) Set(0);
}

void BpmView::Set(float bpm) {
  // Also set by Awake's own call; it matters when a caller gets in first, since Awake then leaves
  // that tempo alone.
  told_ = true;
  if (auto* label = _bpmLabel.Get()) label->SetText(BpmToText(bpm));
}

std::string BpmView::BpmToText(float bpm) {
  // The cast drops the fraction without rounding: 127.9 gives "127 BPM".
  return std::to_string(static_cast<long long>(bpm)) + " BPM";
}

}  // namespace Zentri::Kordo::UI
