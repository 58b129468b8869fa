/*
 * Keeps the widgets of the editors' window in step with the workout and song models, and hands
 * clicks and typed text back to them. The workout view redraws completely whenever its model or
 * the language changes; the picker turns library tracks or files into a list of entries that the
 * pager shows a page at a time; the song view compares its widgets with the song editor in its
 * Update. Widgets and models are held as references that may be empty, so each use looks them up
 * first. Writes that go from model to widget avoid the change listeners, or are flagged, so that
 * they don't come back as edits.
 */
#include "scenes/editors/editor_views.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "authoring/song_editor.h"
#include "authoring/track_data_editor.h"
#include "authoring/workout_editor.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "core/tools/format.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/log/log.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "scenes/kit/desk.h"
#include "scenes/kit/pager.h"
#include "services/localisation/localisation_manager.h"
#include "ui/files/file_browser.h"
#include "vr/cameras/hmd_clamp.h"
#include "vr/cameras/smooth_camera_tracker.h"

namespace Zentri::Editors {

namespace kit = Kit::Desk;
using WorkoutEditor::SongEditor;

// The manager is looked up on each call, so text built before it exists is simply the English one,
// and text built after a change of language is in the new one.
std::string Say(const std::string& key, const std::string& english) {
  const auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english) : english;
}

namespace {

// An empty reference is ignored, and an object already in the wanted state isn't touched, so a
// full refresh costs little when nothing changed.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// Compares before writing, because the song panel calls this from its Update with a text that is
// often the same as before.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* l = label.Get(); l && l->GetText() != text) l->SetText(text);
}

/// A tempo as a choreographer reads it: whole, or to a tenth of a beat per minute.
std::string Tempo(float bpm) {
  // Rounds to tenths first, then asks whether that is whole: 127.96 becomes 128.0 and reads "128
  // BPM", 127.54 becomes 127.5 and reads "127.5 BPM".
  const float tenths = std::round(bpm * 10) / 10;
  return tenths == std::round(tenths) ? fmt::format("{} BPM", static_cast<int>(tenths))
                                      : fmt::format("{:.1f} BPM", tenths);
}

// Rounds to whole seconds before splitting, so 59.6 gives 60 and reads "1:00", never "0:60".
std::string Minutes(float seconds) {
  const int whole = static_cast<int>(seconds + 0.5f);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void WorkoutEditorView::Start() {
  if (auto* model = editor.Get()) model->onChanged.Add(*this, [this] { Refresh(); });
  // The rows are built in the player's language: a new language builds them again.
  localeListener_ =
      Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, [this] { Refresh(); });
  // Any of the fields reports through the same handler, which sends all the texts together.
  for (auto& field : fields) {
    if (auto* f = field.Get())
      f->onValueChanged.Add(*this, [this](const std::string&) { FieldChanged(); });
  }
  Refresh();
}

// The locale event is static and outlives the view, so its listener has to be taken off here. An
// id of 0 means Start never registered one.
void WorkoutEditorView::OnDestroy() {
  if (localeListener_) {
    Localisation::LocalisationManager::onChangeLocaleEvent->Remove(localeListener_);
  }
}

// Typing in any header field lands here. The model takes the four texts by position, in the order
// BuildWorkoutBody adds the fields: name, author, leaderboard, console board id. With any other
// number of fields nothing is sent.
void WorkoutEditorView::FieldChanged() {
  auto* model = editor.Get();
  if (!model || fields.size() != 4) return;
  std::string texts[4];
  for (int i = 0; i < 4; ++i) texts[i] = fields[i] ? fields[i]->GetText() : std::string();
  model->OnEditWorkoutField(texts[0], texts[1], texts[2], texts[3]);
  SetText(workoutTitle, texts[0]);
}

// Brings the whole window in line with the model: which panels show, which buttons can be pressed,
// the header texts, then the two lists, which are built from nothing each time. It only reads the
// model, so it can run at any moment and any number of times.
void WorkoutEditorView::Refresh() {
  auto* model = editor.Get();
  if (!model) return;
  const bool hasWorkout = model->currentPlaylist.has_value();
  Show(songPanel, model->songPanelShown);
  Show(songGrid, model->songPanelShown);
  Show(workoutPanel, !model->songPanelShown);
  Show(body, hasWorkout);
  Show(noWorkout, !hasWorkout);
  Show(playlistPanel, model->playlistPanelShown);
  // These buttons need both an open workout and an idle model; the ones in idleOnly need just the
  // second.
  for (auto& button : needsWorkout) {
    if (auto* b = button.Get()) b->SetInteractable(hasWorkout && !model->busy);
  }
  for (auto& button : idleOnly) {
    if (auto* b = button.Get()) b->SetInteractable(!model->busy);
  }
  SetText(status, model->dialogText);

  // The header fields show the workout without writing back into it.
  const auto texts = model->HeaderTexts();
  // A field with the focus is left alone, so a refresh in the middle of typing doesn't replace
  // what the player has written so far.
  for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
    if (auto* f = fields[i].Get(); f && f->GetText() != texts[i] && !f->IsFocused()) {
      f->SetTextWithoutNotify(texts[i]);
    }
  }
  SetText(workoutTitle, texts[0]);

  // Rows of both lists are kept together in rows_, so one pass clears them before either list is
  // built again.
  for (auto& row : rows_) {
    if (auto* r = row.Get()) engine::World::Current().Destroy(*r);
  }
  rows_.clear();
  // The workouts of the editor folder.
  if (auto* list = workoutList.Get()) {
    // The name is captured by value: the model's list may change while the button is still there.
    for (const auto& name : model->workoutNames) {
      auto& button = kit::ListRow(*list, "Workout " + name, name);
      button.onClick.Add(*model, [model, name] { model->Load(name); });
      rows_.emplace_back(button.gameObject);
    }
  }
  if (auto* why = workoutsEmpty.Get()) why->gameObject.SetActive(model->workoutNames.empty());
  // The songs of the workout.
  auto* songs = songList.Get();
  // No workout and a workout without a song list both count as zero songs, which shows the empty
  // hint below.
  const std::size_t count =
      hasWorkout && model->currentPlaylist->songs ? model->currentPlaylist->songs->size() : 0;
  // Each row's buttons hold the song's index, not the song. The index is right only until the list
  // changes, so the rows have to be rebuilt after songs are added, removed or moved.
  for (std::size_t i = 0; songs && i < count; ++i) {
    auto& song = (*model->currentPlaylist->songs)[i];
    auto& row = kit::Row("_track_" + std::to_string(i), *songs, kit::Scale().gap, 6);
    kit::Paint(row, kit::Colours().raised, 6);
    kit::RowLabel(row, std::to_string(i + 1), 22, Kit::TextRole::Body, kit::Colours().mutedText);
    auto& title = kit::RowLabel(row, WorkoutEditor::WorkoutEditor::SongTitle(song), 190);
    title.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // A song whose track can't be found still gets a row: its facts say so and Edit is disabled,
    // but Remove still works, so the player can clear it out.
    const auto* track = song.ResolveTrackDefinition();
    const std::string facts =
        track ? fmt::format("{} · {}", Minutes(track->duration), Tempo(track->bpm))
              : Say("EDITOR_TRACK_MISSING", "track missing");
    kit::RowLabel(row, facts, 96, Kit::TextRole::Caption, kit::Colours().mutedText);
    auto& edit =
        kit::Button(row, "EditSong", Say("EDITOR_EDIT", "Edit"), Kit::ButtonStyle::Secondary);
    edit.onClick.Add(*model, [model, i] { model->EditSong(i); });
    edit.SetInteractable(track != nullptr && !model->busy);
    auto& remove =
        kit::Button(row, "DeleteSong", Say("EDITOR_REMOVE", "Remove"), Kit::ButtonStyle::Quiet);
    remove.onClick.Add(*model, [model, i] { model->DeleteSong(i); });
    remove.SetInteractable(!model->busy);
    rows_.emplace_back(row);
  }
  if (auto* why = songsEmpty.Get()) why->gameObject.SetActive(count == 0);
}

void AddTracksView::Start() {
  if (auto* browser = fileBrowser.Get()) {
    browser->onFoldersListed.Add(*this, [this](int) { Show(); });
    browser->onFilesListed.Add(*this, [this](int) { Show(); });
  }
  // The rows' words follow the language too: the list is said again in the new one.
  localeListener_ =
      Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, [this] { Show(true); });
}

void AddTracksView::OnDestroy() {
  if (localeListener_) {
    Localisation::LocalisationManager::onChangeLocaleEvent->Remove(localeListener_);
  }
}

// The object must be active before Show is called, since Show returns at once for a hidden picker.
void AddTracksView::Open(bool files) {
  gameObject.SetActive(true);
  showingFiles = files;
  if (files) {
    // Only a browser that has listed no folders is sent to its starting place; otherwise the
    // picker comes back to the folder it was last in.
    if (auto* browser = fileBrowser.Get(); browser && browser->folders.empty()) {
      browser->OpenAtStart();
    }
  }
  Show();
}

void AddTracksView::Close() {
  gameObject.SetActive(false);
}

// Rebuilds entries_ from the folder or the library, then tells the pager how many there are. The
// pager's onPageShown leads to Fill, which writes the visible rows, so entries_ has to be complete
// before the count is set.
void AddTracksView::Show(bool keepPage) {
  auto* model = editor.Get();
  auto* p = pager.Get();
  if (!model || !p || !gameObject.ActiveSelf()) return;
  entries_.clear();
  if (showingFiles) {
    auto* browser = fileBrowser.Get();
    if (browser) {
      SetText(pathLabel, browser->currentPath.empty() ? Say("FILEBROWSER_DRIVES", "Drives")
                                                      : browser->currentPath);
      for (const auto& folder : browser->folders) {
        const auto name =
            folder == ".." ? std::string("..") : std::filesystem::path(folder).filename().string();
        // A root such as "/" has no file name part, so the full path stands in for it.
        entries_.push_back({name.empty() ? folder : name, Say("EDITOR_FOLDER", "folder"),
                            [browser, folder] { browser->SelectFolder(folder); }, nullptr});
      }
      for (const auto& file : browser->files) {
        entries_.push_back({std::filesystem::path(file).filename().string(), "",
                            [this, model, file] {
                              // The picker closes first, so it is out of the way while the model
                              // adds the song.
                              Close();
                              model->AddSongFromBrowser(file);
                            },
                            nullptr});
      }
    }
  } else {
    SetText(pathLabel, Say("EDITOR_LIBRARY_HINT", "The game's songs and the editor's own"));
    auto* library = *WorkoutDefinition::TrackDataManager::instance;
    // Noted before the list is fetched: if loading ends in between, the flag stays false and
    // Update lists again, instead of a partial list passing for the whole.
    listedWholeLibrary_ = library && library->trackListLoaded();
    auto tracks =
        library ? library->GetTrackDefinitionList() : WorkoutDefinition::TrackDefinitionList{};
    std::sort(tracks.begin(), tracks.end(), [](const auto& a, const auto& b) {
      return a && b && a->tagLibTitle < b->tagLibTitle;
    });
    std::set<std::string> listed;
    for (const auto& track : tracks) {
      // A track that several packages carry is one song.
      if (!track || !listed.insert(track->trackId.trackId).second) continue;
      // Shows the title, or the track's id where the title is empty. Only tracks with the Editor
      // location mode are kept as editable, which is what gives a row its edit button.
      entries_.push_back(
          {track->tagLibTitle.empty() ? track->trackId.trackId : track->tagLibTitle,
           fmt::format("{}{} · {}", track->tagLibArtist.empty() ? "" : track->tagLibArtist + " · ",
                       Tempo(track->bpm), Minutes(track->duration)),
           [this, model, track] {
             Close();
             model->AddTrackData(track);
           },
           track->locationMode == WorkoutDefinition::LocationMode::Editor ? track : nullptr});
    }
  }
  if (auto* why = emptyLabel.Get()) {
    why->gameObject.SetActive(entries_.empty());
    why->SetText(showingFiles
                     ? Say("FILEBROWSER_NO_MUSIC", "No WAV, Ogg, MP3 or M4A file in this folder.")
                     : Say("EDITOR_NO_TRACKS", "The library has no songs yet."));
  }
  const int count = static_cast<int>(entries_.size());
  if (keepPage) {
    p->SetItemCount(count, p->Page());
  } else {
    p->SetItemCount(count);
  }
}

// Polls until the library has loaded. Listing it then sets listedWholeLibrary_, which ends the
// polling; the file list doesn't need it.
void AddTracksView::Update() {
  if (showingFiles || listedWholeLibrary_) return;
  auto* library = *WorkoutDefinition::TrackDataManager::instance;
  if (library && library->trackListLoaded()) Show(true);
}

// Maps rows to entries from `first` on: with 15 entries and first at 12, rows 0 to 2 take entries
// 12 to 14 and the other rows are skipped.
void AddTracksView::Fill(int first) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto* button = rows[r].Get();
    const std::size_t i = static_cast<std::size_t>(first) + r;
    if (!button || i >= entries_.size()) continue;
    const auto& entry = entries_[i];
    if (auto* label = kit::LabelOf(button->gameObject)) {
      label->SetText(entry.detail.empty() ? entry.text : entry.text + "   —   " + entry.detail);
    }
    if (auto* edit = r < editButtons.size() ? editButtons[r].Get() : nullptr) {
      edit->gameObject.SetActive(entry.editable != nullptr);
    }
  }
  // Pick and EditTrack add this to the row number to find the entry, so it must match the page
  // last filled.
  first_ = first;
}

void AddTracksView::EditTrack(int row) {
  const auto i = static_cast<std::size_t>(first_ + row);
  auto* form = trackForm.Get();
  if (!form || i >= entries_.size() || !entries_[i].editable) return;
  form->Set(*entries_[i].editable, [this] { Show(true); });
}

void AddTracksView::Pick(int row) {
  const auto i = static_cast<std::size_t>(first_ + row);
  // A copy: picking may list anew (a folder opens) and the entries with it.
  if (i >= entries_.size()) return;
  const auto pick = entries_[i].pick;
  pick();
}

void SongPanelView::Start() {
  if (auto* bar = scrollbar.Get()) {
    // Update moves the bar too; settingScroll_ lets through only the changes the player makes.
    bar->onValueChanged.Add(*this, [this](float value) {
      if (settingScroll_) return;
      if (auto* s = songs.Get()) s->scrollPixels = value;
    });
  }
  if (auto* s = songs.Get()) {
    s->onOpened.Add(*this, [this] {
      auto* editor = songs.Get();
      auto* song = editor ? editor->Song() : nullptr;
      auto* track = song ? song->ResolveTrackDefinition() : nullptr;
      if (!track) return;
      SetText(trackName, fmt::format("{}  ({} / {})", track->tagLibTitle, Tempo(track->bpm),
                                     Minutes(track->duration)));
      if (auto* b = editTrackButton.Get()) {
        b->gameObject.SetActive(track->locationMode == WorkoutDefinition::LocationMode::Editor);
      }
    });
  }
  StartRoutine(ShowTheGym());
}

void SongPanelView::Update() {
  auto* s = songs.Get();
  if (!s) return;
  // The clock stands at zero until playbackTime has passed travelTimeBase.
  const double t =
      std::max(0.0, s->playbackTime - *MusicActions::MusicActionSequencer::travelTimeBase);
  // Works in whole tenths: 75.38 s gives 753, which splits into 1 minute, 15 seconds and 3 tenths
  // and reads "1:15.3".
  const int tenths = static_cast<int>(t * 10);
  SetText(timeCode, fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10));
  if (auto* b = pauseButton.Get()) {
    if (auto* label = b->gameObject.GetComponentInChildren<engine::Text>()) {
      const auto want = s->isPaused ? Say("EDITOR_RESUME", "Resume") : Say("EDITOR_PAUSE", "Pause");
      if (label->GetText() != want) label->SetText(want);
    }
  }
  if (auto* bar = scrollbar.Get()) {
    const float max = static_cast<float>(std::max(0.0, s->ContentWidth() - s->viewWidth));
    settingScroll_ = true;
    // The range is at least 1 long, even when the whole song fits the view and there is nothing to
    // scroll.
    if (bar->MaxValue() != max) bar->SetRange(0, std::max(1.0f, max));
    if (bar->Value() != static_cast<float>(s->scrollPixels)) {
      bar->SetValueWithoutNotify(static_cast<float>(s->scrollPixels));
    }
    settingScroll_ = false;
  }
  // The strip is painted a texture pixel to a window pixel, so that it lines up with the grid.
  if (auto* image = strip.Get()) {
    const auto size = image->GetRectTransform().GetRect().Size();
    s->stripWidth = std::max(1, static_cast<int>(size.x));
    s->stripHeight = std::max(1, static_cast<int>(size.y));
  }
  if (auto* image = strip.Get(); image && s->waveTexture && image->GetTexture() != s->waveTexture) {
    image->SetTexture(s->waveTexture);
    image->SetColor(glm::vec4(1));
  }
}

void SongPanelView::EditTrackData() {
  auto* s = songs.Get();
  auto* form = trackForm.Get();
  auto* song = s ? s->Song() : nullptr;
  auto* track = song ? song->ResolveTrackDefinition() : nullptr;
  if (!form || !track) return;
  // Playback stops before the form opens. The callback below holds a reference rather than a
  // pointer, because the song editor may be gone by the time the track is saved.
  s->OnStop();
  engine::Ref<SongEditor> editor(*s);
  form->Set(*track, [editor] {
    if (auto* e = editor.Get()) e->OnTrackDataUpdated();
  });
}

engine::Routine SongPanelView::ShowTheGym() {
  // The start-up chain turns the recording camera on and puts it behind the boxer; from then on
  // it draws into the panel's view of the gym instead of the window.
  engine::GameObject* camera = nullptr;
  co_await engine::Until([&camera] {
    camera = engine::World::Current().Find(Vorta::HMDClamp::kRecordingCameraName);
    return camera && camera->ActiveInHierarchy();
  });
  if (auto* tracker = camera->GetComponent<Vorta::SmoothCameraTracker>())
    tracker->SetEnabled(false);
  auto* view = camera->GetComponent<engine::Camera>();
  auto* image = preview.Get();
  if (!view || !image) co_return;
  // The world owns the texture; the camera draws into it and the preview image shows it.
  auto target = engine::World::Current().Own(std::make_unique<engine::Texture>(640, 360));
  target->name = "EditorGymView";
  target->mipmaps = false;
  view->targetTexture = target;
  // The tracker, which would follow the head, switched it off when it started.
  view->SetEnabled(true);
  image->SetTexture(target);
  image->SetColor(glm::vec4(1));
  platform::Log::Info("The song panel shows the gym from {}", camera->name);
}

}  // namespace Zentri::Editors
