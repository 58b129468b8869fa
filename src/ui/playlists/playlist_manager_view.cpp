/*
 * Draws the player's playlists and the songs of the selected one, and turns button clicks into
 * calls on the playlist store. An action such as adding or removing a song changes the store, sets
 * keepPage_ and calls UpdateView, whose routine waits for the store, the track library and the
 * account, then corrects the selection and redraws both lists. The refresh methods only raise an
 * event with a length and a page; ShowPlaylistPage and ShowSongPage fill the rows from a first
 * index. The pickers hand back a chosen song through a listener that is cleared after one choice.
 * The row classes at the end pass their clicks back to the view.
 */
#include "ui/playlists/playlist_manager_view.h"

#include <algorithm>

#include "content/tracks/import_reasons.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "core/panels/menu_child_switch.h"
#include "core/tools/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"
#include "services/popups/keyboard_popup.h"
#include "services/sound/sound_effect_manager.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "ui/files/duration_probe.h"
#include "ui/files/file_browser.h"
#include "ui/playlists/playlist_rules.h"
#include "ui/playlists/track_select_view.h"

namespace Zentri::Kordo {

using WorkoutDefinition::LocationMode;
using WorkoutDefinition::PlaylistManager;
using WorkoutDefinition::TrackDataManager;

namespace {

// While there is no localisation manager the English text is returned as it is, so callers always
// have something to show.
std::string Localised(std::string_view key, const std::string& english,
                      std::string_view comment = {}) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, PlaylistManagerView::kLocation, comment);
  }
  return english;
}

// Null without an account manager or a current profile, so callers check it. The pointer leads
// into the current profile, so it is fetched anew for each use and not kept.
Profiles::ProfileSettingsKordo* GameSettings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings.kordo : nullptr;
}

// A playlist without a definition, or one named "Undefined", does not count as a selection;
// DelayedRefresh then falls back to the first playlist in the store.
bool IsSelectable(const PlaylistManagerView::Playlist& playlist) {
  return playlist && playlist->definition && playlist->definition->workoutName != "Undefined";
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PlaylistManagerView::Awake() {
  instance = this;
  StartRoutine(ListenForFailures());
}

// Started from Awake and not from OnEnable, so the listener is added once however often the panel
// is shown. The wait covers a view that wakes before the store exists.
engine::Routine PlaylistManagerView::ListenForFailures() {
  co_await engine::Until([] { return *PlaylistManager::instance != nullptr; });
  (*PlaylistManager::instance)
      ->onTrackAdditionFailed.Add(*this, &PlaylistManagerView::OnTrackAdditionFailed);
}

void PlaylistManagerView::OnTrackAdditionFailed(const std::string& file, const std::string& error) {
  auto* popups = *DialoguePopupManager::instance;
  if (!popups) return;
  // A tool that cannot be started is no fault of the song: its own popup says what to set.
  if (WorkoutDefinition::ImportReasons::IsToolMissing(error)) {
    popups->Activate(WorkoutDefinition::ImportReasons::ToolMissingTitle() + "\n" + error,
                     Localised("GENERIC_OK", "OK"), "", 3);
    return;
  }
  // The marker is searched for in the translated text, so a translation without "{0}" is shown
  // unchanged. The 3 in the replacement is the length of "{0}".
  std::string header = Localised("MYCLASSES_ADD_FAILED", "{0} could not be added.");
  if (const auto at = header.find("{0}"); at != std::string::npos) {
    header.replace(at, 3, UI::NameAfterLastSeparator(file));
  }
  popups->Activate(header + "\n" + error, Localised("GENERIC_OK", "OK"), "", 3);
}

// The instance is cleared only while it still points here: a newer view that registered itself in
// Awake keeps its place.
void PlaylistManagerView::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void PlaylistManagerView::OnEnable() {
  ShowPicker(nullptr);
  // The buttons stay off until DelayedRefresh has its data, which can take several frames; until
  // then there is no selection for them to act on.
  for (auto* button :
       {editNameButton.Get(), playButton.Get(), addTrackButton.Get(), addFileButton.Get(),
        deleteButton.Get(), shuffleButton.Get(), difficultyButton.Get()}) {
    SetInteractable(button, false);
  }
  // The menu wakes every panel for a frame on its way back to the lobby, so entering leaves the
  // session's workout alone: Play alone hands the playlist over.
  selected_.reset();
  UpdateView();
}

void PlaylistManagerView::OnDisable() {
  if (auto* picker = trackPicker.Get()) picker->onTrackSelected.Clear();
  if (auto* browser = fileBrowser.Get()) browser->onFileSelected.Clear();
  // The keyboard stands over the whole menu: a rename left open with the panel goes with it.
  if (auto* keyboard = *KeyboardPopup::instance; keyboard && keyboardListener_) {
    keyboard->OnCancelClick();
  }
  keyboardListener_ = 0;
}

void PlaylistManagerView::SetInteractable(engine::Button* button, bool usable) {
  if (button) button->SetInteractable(usable);
}

void PlaylistManagerView::UpdateView() {
  // A song added, or a question answered, after the panel was left: it redraws as it shows.
  if (!gameObject.ActiveInHierarchy()) return;
  StartRoutine(DelayedRefresh());
}

engine::Routine PlaylistManagerView::DelayedRefresh() {
  // Each of these is checked again on every pass, since the code after the wait dereferences the
  // store without a further check.
  co_await engine::Until([] {
    auto* store = *PlaylistManager::instance;
    auto* library = *TrackDataManager::instance;
    auto* accounts = *Profiles::AccountManager::instance;
    return store && library && library->trackListLoaded() && accounts && accounts->CurrentProfile();
  });
  auto& store = **PlaylistManager::instance;
  Show(playButtonBlocker, store.ParsingQueueSize() > 0);
  const auto& playlists = store.workoutPlaylists;
  // A selection the store no longer holds is dropped, and the first playlist takes the place of a
  // missing or unselectable one. With no playlists at all the selection stays empty and the right
  // panel is hidden.
  if (selected_ && std::ranges::find(playlists, selected_) == playlists.end()) selected_.reset();
  if (!IsSelectable(selected_) && !playlists.empty()) selected_ = playlists.front();
  Show(rightPanel, selected_ != nullptr);
  if (auto* create = newPlaylistButton.Get()) {
    create->gameObject.SetActive(static_cast<int>(playlists.size()) <
                                 PlaylistManager::MAX_NUM_ENTRIES);
  }
  // These four need only a selected playlist. Play, shuffle and difficulty depend on the songs as
  // well, so RefreshSongs sets them.
  const bool chosen = selected_ != nullptr;
  for (auto* button :
       {editNameButton.Get(), addTrackButton.Get(), addFileButton.Get(), deleteButton.Get()}) {
    SetInteractable(button, chosen);
  }
  RefreshPlaylists();
  RefreshSongs();
  ShowDifficulty();
}

void PlaylistManagerView::RefreshPlaylists() {
  const auto* store = *PlaylistManager::instance;
  const int count = store ? static_cast<int>(store->workoutPlaylists.size()) : 0;
  // At least one, as the page calculation divides by it and the scene may not have supplied rows.
  const int rows = std::max<int>(1, static_cast<int>(playlistPageButtons.size()));
  int page = 0;
  if (keepPage_) {
    page = playlistPage_;
  } else if (gotoEnd_) {
    // Rounds up to the last page: 11 playlists in 5 rows give (11 + 4) / 5 - 1 = 2. An empty list
    // would give -1, which max turns into page 0.
    page = std::max(0, (count + rows - 1) / rows - 1);
  }
  // Both flags serve a single redraw, so an action that wants to stay on its page sets keepPage_
  // again before its own UpdateView. With neither set, the list opens at page 0.
  keepPage_ = gotoEnd_ = false;
  if (auto* why = noPlaylistsText.Get()) {
    why->SetText(Localised("MYCLASSES_NO_PLAYLISTS",
                           "No playlist yet. Make one, then add songs to box to."));
    why->gameObject.SetActive(count == 0);
  }
  onPlaylistsListed.Invoke(count, page);
}

void PlaylistManagerView::ShowPlaylistPage(int first) {
  const auto* store = *PlaylistManager::instance;
  const int rows = std::max<int>(1, static_cast<int>(playlistPageButtons.size()));
  // Remembered for the next redraw with keepPage_ and for AddNewEntryClicked: with 5 rows, a first
  // index of 10 is page 2.
  playlistPage_ = first / rows;
  for (int i = 0; i < static_cast<int>(playlistPageButtons.size()); ++i) {
    auto* row = playlistPageButtons[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const auto k = static_cast<std::size_t>(first + i);
    const bool shown = store && k < store->workoutPlaylists.size();
    if (shown) row->Set(store->workoutPlaylists[k], *this);
    row->gameObject.SetActive(shown);
  }
}

void PlaylistManagerView::RefreshSongs() {
  // Emptied first, so that without a selection, or when the store returns nothing, the songs of
  // the former playlist do not linger.
  currentTracks.clear();
  auto* store = *PlaylistManager::instance;
  if (store && selected_) {
    if (auto tracks = store->ReturnPlaylistTrackDefinitions(selected_)) currentTracks = *tracks;
  }
  const int songs = static_cast<int>(currentTracks.size());
  // A song whose track is gone cannot be played: it has to be removed first.
  const bool playable =
      songs > 0 && std::ranges::all_of(currentTracks, [](const Track& t) { return t != nullptr; });
  // The queue is the same condition under which DelayedRefresh shows the blocker over Play, so the
  // two change together.
  SetInteractable(playButton.Get(), playable && (!store || store->ParsingQueueSize() == 0));
  SetInteractable(difficultyButton.Get(), songs > 0);
  SetInteractable(shuffleButton.Get(), songs > 1);
  if (auto* title = playlistTitle.Get()) {
    title->SetText(selected_ && selected_->definition ? selected_->definition->workoutName : "");
  }
  if (auto* why = noSongsText.Get()) {
    why->SetText(Localised("MYCLASSES_NO_SONGS",
                           "No songs yet. Add one from our library or a file of your own."));
    why->gameObject.SetActive(selected_ && songs == 0);
  }
  // The song list goes back to its first page on every refresh; keepPage_ concerns the playlists
  // alone.
  onSongsListed.Invoke(songs, 0);
}

// A row takes its id from the playlist's own song and its title from the track at the same index,
// so both lists must keep the same order. The index is checked against each of them. A null track
// still gets a row, since that row is how the player removes the song.
void PlaylistManagerView::ShowSongPage(int first) {
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i) {
    auto* row = pageButtons[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const auto k = static_cast<std::size_t>(first + i);
    const bool shown =
        selected_ && selected_->songs && k < currentTracks.size() && k < selected_->songs->size();
    if (shown) row->Set((*selected_->songs)[k].trackDataName, currentTracks[k], *this);
    row->gameObject.SetActive(shown);
  }
}

void PlaylistManagerView::SelectPlaylist(const Playlist& playlist) {
  selected_ = playlist;
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::AddNewEntryClicked() {
  auto* store = *PlaylistManager::instance;
  if (!store) return;
  auto made = store->AddNewPlaylist("");
  if (!made) return;
  selected_ = made;
  const int rows = std::max<int>(1, static_cast<int>(playlistPageButtons.size()));
  // The count already includes the new playlist, so one less is its index. With 5 rows and page 0
  // shown, index 4 is still on the page and the page is kept; index 5 is not, and gotoEnd_ leads
  // to page 1.
  const int before = static_cast<int>(store->workoutPlaylists.size()) - 1;
  // The new playlist is last: on the page shown when that page has room, else on a new last one.
  const bool roomOnPage = before < (playlistPage_ + 1) * rows && before >= playlistPage_ * rows;
  (roomOnPage ? keepPage_ : gotoEnd_) = true;
  UpdateView();
}

void PlaylistManagerView::OnEditClicked() {
  auto* keyboard = *KeyboardPopup::instance;
  if (!keyboard || !selected_ || !selected_->definition) return;
  // One rename at a time: a second click while the keyboard is open must not rename twice.
  keyboard->onEditComplete.Remove(keyboardListener_);
  // The id is kept so that another click can replace this listener and OnDisable can tell that a
  // rename is still open.
  keyboardListener_ = keyboard->onEditComplete.Add(*this, &PlaylistManagerView::OnEditNameComplete);
  keyboard->Activate(selected_->definition->workoutName, kNameLimit);
}

void PlaylistManagerView::OnEditNameComplete(const std::string& newName) {
  keyboardListener_ = 0;
  auto* store = *PlaylistManager::instance;
  if (!store || !selected_) return;
  // The result is a reason, empty when the name is accepted. Only its presence counts here, as the
  // popup shows one general message for any refusal.
  if (const auto why = store->WhyNameIsRefused(newName, selected_.get()); !why.empty()) {
    if (auto* popups = *DialoguePopupManager::instance) {
      popups->Activate(
          Localised("MYCLASSES_NAME_REFUSED", "That name cannot be used: choose another one."),
          Localised("GENERIC_OK", "OK"), "", 3);
    }
  } else {
    store->PlaylistEditName(selected_, newName);
  }
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::OnDeleteClicked() {
  auto* popups = *DialoguePopupManager::instance;
  if (!popups || !selected_ || !selected_->definition) return;
  // The question may be answered after this view is gone, so the callback holds a reference it can
  // test and does nothing when that is empty.
  engine::Ref<PlaylistManagerView> self(*this);
  popups->onOption1ButtonClicked.Add([self] {
    if (auto* view = self.Get()) view->DeleteSelectedPlaylist();
  });
  const auto prompt = Localised("MYCLASSES_DELETEPLAYLIST_PROMPT",
                                "Are you sure you want to delete playlist: {0} ?",
                                "The prompt displayed when trying to delete a playlist");
  std::string header = prompt;
  if (const auto at = header.find("{0}"); at != std::string::npos) {
    header.replace(at, 3, selected_->definition->workoutName);
  }
  popups->Activate(header, Localised("GENERIC_YES", "Yes", "A generic yes string"),
                   Localised("GENERIC_NO", "No", "A generic no string"), 3);
}

void PlaylistManagerView::DeleteSelectedPlaylist() {
  if (auto* store = *PlaylistManager::instance; store && selected_)
    store->DeletePlaylist(selected_);
  // With the selection cleared, DelayedRefresh picks the first remaining playlist. keepPage_ is
  // not set here, so the list returns to the page where that playlist stands.
  selected_.reset();
  UpdateView();
}

// Null closes both pickers and shows the song list; otherwise the given panel replaces it. A panel
// reference that is not set arrives as null too, and so leaves the song list visible.
void PlaylistManagerView::ShowPicker(engine::GameObject* picker) {
  Show(tracklistPanel, picker == nullptr);
  for (const auto& panel : {trackDataSelectionPanel, fileSelectionPanel}) {
    if (auto* p = panel.Get()) p->SetActive(p == picker);
  }
}

void PlaylistManagerView::OnAddTrack() {
  if (!selected_) return;
  ShowPicker(trackDataSelectionPanel.Get());
  if (auto* picker = trackPicker.Get()) {
    // Cleared before adding, so opening the picker twice does not add the chosen song twice.
    picker->onTrackSelected.Clear();
    picker->onTrackSelected.Add(*this, &PlaylistManagerView::AddTrackData);
  }
}

void PlaylistManagerView::AddTrackData(const Track& track) {
  // One choice per opening: without this, a later selection in the picker would add another song.
  if (auto* picker = trackPicker.Get()) picker->onTrackSelected.Clear();
  ShowPicker(nullptr);
  auto* store = *PlaylistManager::instance;
  if (!store || !selected_ || !track) return;
  // Added before PlaylistAddEntry, so that a completion raised during that very call is still
  // heard.
  store->onTrackAdditionComplete.Add(*this, &PlaylistManagerView::TrackAdditionComplete);
  SoundEffects::SoundEffectManager::PlaySingle(addTrackSoundEffect);
  store->PlaylistAddEntry(selected_, track->trackId.trackId, track->locationMode);
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::OnAddFile() {
  if (!selected_) return;
  ShowPicker(fileSelectionPanel.Get());
  if (auto* browser = fileBrowser.Get()) {
    browser->onFileSelected.Clear();
    browser->onFileSelected.Add(*this, &PlaylistManagerView::AddTrack);
    browser->OpenAtStart();
  }
}

void PlaylistManagerView::AddTrack(const std::string& path) {
  if (auto* browser = fileBrowser.Get()) browser->onFileSelected.Clear();
  ShowPicker(nullptr);
  auto* store = *PlaylistManager::instance;
  if (!store || !selected_) return;
  // Play is blocked here at once and does not wait for the redraw, which sets the blocker and the
  // button again from the queue's size.
  Show(playButtonBlocker, true);
  SetInteractable(playButton.Get(), false);
  store->onTrackAdditionComplete.Add(*this, &PlaylistManagerView::TrackAdditionComplete);
  SoundEffects::SoundEffectManager::PlaySingle(addTrackSoundEffect);
  // The file's path stands where AddTrackData passes a library track's id, and PlayerData is the
  // location mode in place of the track's own.
  store->PlaylistAddEntry(selected_, path, LocationMode::PlayerData);
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::OnAddTrackBackButton() {
  if (auto* picker = trackPicker.Get()) picker->onTrackSelected.Clear();
  if (auto* browser = fileBrowser.Get()) browser->onFileSelected.Clear();
  ShowPicker(nullptr);
  keepPage_ = true;
  UpdateView();
}

// The redraw reads the parsing queue again, which is how Play becomes usable once the last added
// file is done.
void PlaylistManagerView::TrackAdditionComplete() {
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::RemoveTrack(const std::string& trackId) {
  if (auto* store = *PlaylistManager::instance; store && selected_) {
    // The id may refer to the row's own theSong, which a redraw overwrites when it fills the row
    // anew, so it has to be used before UpdateView.
    store->PlayistRemoveEntry(selected_, trackId);
  }
  keepPage_ = true;
  UpdateView();
}

void PlaylistManagerView::OnShuffleTracks() {
  if (auto* store = *PlaylistManager::instance; store && selected_) {
    store->ShufflePlaylistTracks(selected_);
  }
  // Only the order of songs has changed, so the song list is redrawn directly and the playlists
  // keep their page.
  RefreshSongs();
}

void PlaylistManagerView::OnDifficulty() {
  if (auto* settings = GameSettings()) {
    settings->trainingDifficulty = UI::NextDifficulty(settings->trainingDifficulty);
    // Marked, so the choice outlives a quit without another change.
    if (auto* accounts = *Profiles::AccountManager::instance) accounts->SaveChanges();
  }
  ShowDifficulty();
}

void PlaylistManagerView::ShowDifficulty() {
  auto* text = difficultyText.Get();
  const auto* settings = GameSettings();
  // Without a profile there is no difficulty to show, and the text stays as it was.
  if (!text || !settings) return;
  const auto difficulty = settings->trainingDifficulty;
  text->SetText(Localised(UI::DifficultyKey("MYCLASSES_INTENSITY_", difficulty),
                          std::string(UI::DifficultyName(difficulty)), "Training Intensity"));
}

void PlaylistManagerView::OnPlay() {
  auto* store = *PlaylistManager::instance;
  // Checked here as well as on the button, because the button's state dates from the last redraw
  // and the queue may have grown since.
  if (!selected_ || (store && store->ParsingQueueSize() > 0)) return;
  // The workout is handed over before the panel opens, because that panel shows the playlist's
  // summary.
  if (auto* current = *CurrentWorkout::instance) current->SetWorkout(*selected_);
  if (auto* machine = *GameStateManager::instance) {
    machine->_nextGameState = "GameStateTrainingPrepare";
  }
  if (auto* menus = *MenuChildSwitch::instance) menus->Select(kPreparePanel);
}

void PlayListSelectButton::Set(const PlaylistManagerView::Playlist& playlist,
                               PlaylistManagerView& manager) {
  trackedPlaylist = playlist;
  managerView = manager;
  if (!playlist || !playlist->definition) return;
  if (auto* name = playlistName.Get()) name->SetText(playlist->definition->workoutName);
  // The length is the sum of the songs' library tracks, looked up afresh: a song just added
  // still holds the empty record it was queued with.
  if (auto* store = *PlaylistManager::instance) store->ReturnPlaylistTrackDefinitions(playlist);
  if (auto* length = playlistLength.Get()) {
    length->SetText(Tools::Format::SecondsToString(playlist->CalcTotalLength()));
  }
  if (auto* image = face.Get()) {
    // The highlight is decided only while a row is being filled, so a new selection becomes
    // visible through the redraw that SelectPlaylist asks for.
    image->SetColor(playlist == manager.Selected() ? selectedColor : deselectedColor);
  }
}

void PlayListSelectButton::OnClick() {
  if (auto* view = managerView.Get()) view->SelectPlaylist(trackedPlaylist);
}

void TrackEntryView::Set(const std::string& trackId, const PlaylistManagerView::Track& track,
                         PlaylistManagerView& manager) {
  // Stored even when the track is null, since OnTrackDelete needs the id to remove a missing song.
  theSong = trackId;
  theManager = manager;
  if (auto* name = trackName.Get()) {
    name->SetText(track ? track->tagLibTitle
                        : Localised("MYCLASSES_TRACK_MISSING", "Missing song: remove it"));
  }
  // Rows are reused from page to page: without this, a missing song would show the length of the
  // song that stood here before.
  if (auto* length = duration.Get()) length->SetText("");
  if (track) UpdateFileDuration(track->duration);
}

void TrackEntryView::UpdateFileDuration(double secondsTotal) {
  if (auto* length = duration.Get()) length->SetText(UI::ClockText(secondsTotal));
}

void TrackEntryView::OnTrackDelete() {
  SoundEffects::SoundEffectManager::PlaySingle(deleteTrackSoundEffect);
  if (auto* view = theManager.Get()) view->RemoveTrack(theSong);
}

}  // namespace Zentri::Kordo
