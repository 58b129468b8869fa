#include "scenes/editors/workout_editor_scene.h"

#include "authoring/song_editor.h"
#include "authoring/track_data_editor.h"
#include "authoring/workout_editor.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/editors/beat_grid.h"
#include "scenes/editors/editor_kit.h"
#include "scenes/editors/editor_views.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/kit/theme.h"
#include "scenes/tutorial/instructor_figure.h"
#include "ui/files/file_browser.h"

namespace Zentri::Editors {

namespace kit = EditorKit;
using engine::GameObject;
using MusicActions::MoveType;
using WorkoutEditor::SongEditor;
using WorkoutEditor::TrackDataEditor;

namespace {

// The window's bands, in pixels.
constexpr float kTopBar = 56;
constexpr float kStatusBar = 30;
constexpr float kSidebar = 520;
constexpr float kRowTitles = 120;
constexpr float kSongTop = 204;
constexpr float kStripHeight = 72;
constexpr float kScrollbar = 18;

/// The move toggles, in the order a choreographer reaches for them.
struct MoveToggle {
  MoveType type;
  const char* name;
  const char* key;
};
constexpr MoveToggle kMoveToggles[] = {
    {MoveType::Boxing_Jab, "Jab", "EDITOR_MOVE_JAB"},
    {MoveType::Boxing_Hook, "Hook", "EDITOR_MOVE_HOOK"},
    {MoveType::Boxing_UpperCut, "UpperCut", "EDITOR_MOVE_UPPERCUT"},
    {MoveType::Boxing_Block, "Block", "EDITOR_MOVE_BLOCK"},
    {MoveType::Boxing_Dodge, "Dodge", "EDITOR_MOVE_DODGE"},
    {MoveType::Boxing_Squat, "Squat", "EDITOR_MOVE_SQUAT"},
    {MoveType::Rest, "Rest", "EDITOR_MOVE_REST"},
    {MoveType::StanceChange, "StanceChange", "EDITOR_MOVE_STANCECHANGE"},
};

template <class C, class F>
void OnClick(engine::Button& button, C& owner, F f) {
  button.onClick.Add(owner, std::move(f));
}

engine::Text& Heading(GameObject& parent, const std::string& text) {
  return kit::Label(parent, text, kit::kHeading);
}

/// A label and a field side by side.
engine::InputField& FieldRow(
    GameObject& parent, const std::string& name, const std::string& label,
    engine::InputField::ContentType type = engine::InputField::ContentType::Standard) {
  auto& row = kit::Row(name + "Row", parent);
  kit::RowLabel(row, label, 170, kit::kBody, kit::Muted());
  return kit::Field(row, name, 0, type);
}

/// The bar across the top: the tool's name and what applies to every workout.
void BuildTopBar(GameObject& canvas, WorkoutEditor::WorkoutEditor& editor,
                 WorkoutEditorView& view) {
  auto& bar = kit::Area("TopBar", canvas, {0, 1}, {1, 1}, {0, -kTopBar}, {0, 0});
  kit::Paint(bar, kit::PanelColour());
  auto& line = kit::Area("Line", bar, {0, 0}, {1, 0}, {0, 0}, {0, 1});
  kit::Paint(line, kit::Line());
  auto& row = kit::Row("Tools", bar, kit::kGap, 0);
  auto& rect = *row.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({kit::kPad, 0});
  rect.SetOffsetMax({-kit::kPad, 0});
  auto& mark = kit::Slot("Mark", row, {6, 26});
  kit::Paint(mark, kit::Accent(), 2);
  kit::RowLabel(row, Say("EDITOR_TITLE", "Workout editor"), 0, kit::kTitle);
  kit::Slot("Gap", row, {24, 1});
  auto button = [&](const char* name, const char* key, const char* english, kit::Style style) {
    return &kit::Button(row, name, Say(key, english), style);
  };
  auto* workouts = button("WorkoutsButton", "EDITOR_WORKOUTS", "Workouts", kit::Style::Secondary);
  OnClick(*workouts, editor, [&editor] { editor.OnLoadPlaylist(); });
  auto* made = button("NewWorkoutButton", "EDITOR_NEW", "New workout", kit::Style::Secondary);
  OnClick(*made, editor, [&editor] { editor.OnNewPlaylist(); });
  auto* save = button("SaveButton", "EDITOR_SAVE", "Save", kit::Style::Primary);
  OnClick(*save, editor, [&editor] { editor.OnSave(); });
  kit::Slot("Spacer", row, {1, 1}, {1, 0});
  auto* validate = button("ValidateButton", "EDITOR_VALIDATE", "Validate all", kit::Style::Quiet);
  OnClick(*validate, editor, [&editor] { editor.ValidateAllWorkouts(); });
  auto* rebuild = button("RebuildButton", "EDITOR_REBUILD", "Rebuild tracks", kit::Style::Quiet);
  OnClick(*rebuild, editor, [&editor] { editor.BulkImport(); });
  auto* import =
      button("ImportFolderButton", "EDITOR_IMPORT_FOLDER", "Import folder", kit::Style::Quiet);
  OnClick(*import, editor, [&editor] { editor.ImportFolder(); });
  auto* fix = button("FixCuesButton", "EDITOR_FIX_CUES", "Fix cues", kit::Style::Quiet);
  OnClick(*fix, editor, [&editor] { editor.FixCues(); });
  view.needsWorkout.emplace_back(*save);
  for (auto* b : {workouts, made, validate, rebuild, import, fix}) view.idleOnly.emplace_back(*b);
}

/// The workout: its header fields and its songs, on the left.
void BuildWorkoutBody(GameObject& panel, WorkoutEditor::WorkoutEditor& editor,
                      WorkoutEditorView& view, AddTracksView& picker) {
  auto& side = kit::Area("WorkoutSide", panel, {0, 0}, {0, 1}, {0, 0}, {kSidebar, 0});
  kit::Paint(side, kit::PanelColour());
  auto& none = kit::Area("NoWorkout", side, {0, 0}, {1, 1}, {28, 0}, {-28, 0});
  auto& hint = kit::Label(
      none,
      Say("EDITOR_NO_WORKOUT", "Open a workout from Workouts, or make a new one with New workout."),
      kit::kBody, kit::Muted());
  hint.SetAlignment(engine::TextAnchor::MiddleCenter);
  hint.GetRectTransform().Stretch();
  view.noWorkout = none;

  auto& body = kit::Column("WorkoutBodyPanel", side, 10, 20);
  body.GetComponent<engine::RectTransform>()->Stretch();
  view.body = body;
  view.workoutTitle = Heading(body, "");
  using Type = engine::InputField::ContentType;
  view.fields.emplace_back(
      FieldRow(body, "WorkoutNameInputField", Say("EDITOR_FIELD_NAME", "Name")));
  view.fields.emplace_back(
      FieldRow(body, "AuthorInputField", Say("EDITOR_FIELD_AUTHOR", "Author")));
  view.fields.emplace_back(
      FieldRow(body, "LeaderboardIdInputField", Say("EDITOR_FIELD_BOARD", "Leaderboard")));
  view.fields.emplace_back(FieldRow(body, "LeaderboardSonyIdInputField",
                                    Say("EDITOR_FIELD_CONSOLE_BOARD", "Console board id"),
                                    Type::IntegerNumber));
  kit::Slot("Gap", body, {1, 6});
  auto& songsHead = kit::Row("SongsHeader", body);
  kit::RowLabel(songsHead, Say("EDITOR_SONGS", "Songs"), 0, kit::kHeading);
  kit::Slot("Spacer", songsHead, {1, 1}, {1, 0});
  auto& library =
      kit::Button(songsHead, "AddFromLibrary", Say("EDITOR_ADD_LIBRARY", "Add from library"));
  OnClick(library, picker, [&picker] { picker.Open(false); });
  auto& file = kit::Button(songsHead, "AddFromFile", Say("EDITOR_ADD_FILE", "Add a file"));
  OnClick(file, picker, [&picker] { picker.Open(true); });
  view.needsWorkout.emplace_back(library);
  view.needsWorkout.emplace_back(file);
  auto& songs = kit::Column("SongList", body, 6);
  view.songList = songs;
  view.songsEmpty = kit::Label(
      body, Say("EDITOR_NO_SONGS", "No songs yet: add one from the library or a file of yours."),
      kit::kBody, kit::Muted());
  (void)editor;
}

/// The workouts of the editor folder, on the right.
void BuildWorkoutList(GameObject& panel, WorkoutEditorView& view) {
  // Under the lists that open here, what opens them.
  auto& hintArea = kit::Area("RightHint", panel, {0, 0}, {1, 1}, {kSidebar + 60, 0}, {-60, 0});
  auto& hint = kit::Label(hintArea,
                          Say("EDITOR_RIGHT_HINT",
                              "Workouts lists the editor folder's workouts here; Add from library "
                              "and Add a file choose songs here."),
                          kit::kBody, kit::Muted());
  hint.SetAlignment(engine::TextAnchor::MiddleCenter);
  hint.GetRectTransform().Stretch();
  auto& area = kit::Area("PlaylistPanel", panel, {0, 0}, {1, 1}, {kSidebar + 24, 24}, {-24, -24});
  kit::Paint(area, kit::PanelColour(), 10);
  auto& column = kit::Column("Workouts", area, 8, 20);
  column.GetComponent<engine::RectTransform>()->Stretch();
  Heading(column, Say("EDITOR_WORKOUT_LIST", "Workouts in the editor folder"));
  auto& list = kit::Column("WorkoutButtons", column, 6);
  view.workoutList = list;
  view.workoutsEmpty = kit::Label(
      column, Say("EDITOR_NO_WORKOUTS", "The editor folder has no workouts yet: make a new one."),
      kit::kBody, kit::Muted());
  view.playlistPanel = area;
}

/// The song pickers over the right side: the library, or the player's own files.
AddTracksView& BuildAddTracks(GameObject& panel, WorkoutEditor::WorkoutEditor& editor) {
  auto& area = kit::Area("AddTracks", panel, {0, 0}, {1, 1}, {kSidebar + 24, 24}, {-24, -24});
  kit::Paint(area, kit::PanelColour(), 10);
  auto& picker = area.AddComponent<AddTracksView>();
  picker.editor = editor;
  picker.fileBrowser = area.AddComponent<FileBrowser::FileBrowser>();
  auto& column = kit::Column("Picker", area, 8, 20);
  column.GetComponent<engine::RectTransform>()->Stretch();
  auto& head = kit::Row("PickerHeader", column);
  auto& tabs = head.AddComponent<engine::ToggleGroup>();
  auto& libraryTab = kit::Toggle(head, "LibraryTab", Say("EDITOR_LIBRARY", "Library"), 110, &tabs);
  auto& filesTab = kit::Toggle(head, "FilesTab", Say("EDITOR_FILES", "Files"), 110, &tabs);
  libraryTab.SetIsOnWithoutNotify(true);
  libraryTab.onValueChanged.Add(picker, [&picker](bool on) {
    if (on) picker.Open(false);
  });
  filesTab.onValueChanged.Add(picker, [&picker](bool on) {
    if (on) picker.Open(true);
  });
  picker.libraryTab = libraryTab;
  kit::Slot("Spacer", head, {1, 1}, {1, 0});
  auto& previous = kit::Button(head, "PreviousPage", "<", kit::Style::Secondary, 36);
  OnClick(previous, picker, [&picker] { picker.Turn(-1); });
  picker.pageLabel = kit::RowLabel(head, "1/1", 56);
  picker.pageLabel->SetAlignment(engine::TextAnchor::MiddleCenter);
  auto& next = kit::Button(head, "NextPage", ">", kit::Style::Secondary, 36);
  OnClick(next, picker, [&picker] { picker.Turn(1); });
  auto& close = kit::Button(head, "ClosePicker", Say("EDITOR_CLOSE", "Close"), kit::Style::Quiet);
  OnClick(close, picker, [&picker] { picker.Close(); });
  picker.pathLabel = kit::Label(column, "", kit::kCaption, kit::Muted());
  picker.list = kit::Column("PickerRows", column, 4);
  picker.emptyLabel = kit::Label(column, "", kit::kBody, kit::Muted());
  area.SetActive(false);
  return picker;
}

/// The track form, over everything while it is open.
TrackDataEditor& BuildTrackForm() {
  auto& canvas = kit::ScreenCanvas("TrackDataEditor", 30);
  auto& dim = kit::Area("Dim", canvas, {0, 0}, {1, 1});
  kit::Paint(dim, glm::vec4(0, 0, 0, 0.6f));
  auto& card = kit::Area("TrackForm", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-280, -200}, {280, 200});
  kit::Paint(card, kit::PanelColour(), 12);
  auto& form = canvas.AddComponent<TrackDataEditor>();
  auto& column = kit::Column("Fields", card, 10, 24);
  column.GetComponent<engine::RectTransform>()->Stretch();
  Heading(column, Say("EDITOR_TRACK_FORM", "Track"));
  form.trackId = kit::Label(column, "", kit::kCaption, kit::Muted());
  using Type = engine::InputField::ContentType;
  form.trackName = FieldRow(column, "TrackNameField", Say("EDITOR_FIELD_TITLE", "Title"));
  form.trackBPM =
      FieldRow(column, "TrackBpmField", Say("EDITOR_FIELD_TEMPO", "Tempo (BPM)"), Type::Standard);
  form.trackStartDelay = FieldRow(column, "TrackDelayField",
                                  Say("EDITOR_FIELD_DELAY", "First beat (s)"), Type::Standard);
  auto& genres = kit::Row("Genres", column);
  form.togglePop = kit::Toggle(genres, "Pop", Say("EDITOR_GENRE_POP", "Pop"), 90);
  form.toggleRock = kit::Toggle(genres, "Rock", Say("EDITOR_GENRE_ROCK", "Rock"), 90);
  form.toggleElectronic =
      kit::Toggle(genres, "Electronic", Say("EDITOR_GENRE_ELECTRONIC", "Electronic"), 90);
  form.toggleHipHop = kit::Toggle(genres, "HipHop", Say("EDITOR_GENRE_HIPHOP", "Hip hop"), 90);
  form.message = kit::Label(column, "", kit::kBody, kit::Accent());
  auto& buttons = kit::Row("FormButtons", column);
  kit::Slot("Spacer", buttons, {1, 1}, {1, 0});
  auto& cancel = kit::Button(buttons, "CancelTrack", Say("EDITOR_CANCEL", "Cancel"));
  OnClick(cancel, form, [&form] { form.OnCancel(); });
  auto& save = kit::Button(buttons, "SaveTrack", Say("EDITOR_SAVE_TRACK", "Save track"),
                           kit::Style::Primary);
  OnClick(save, form, [&form] { form.OnSave(); });
  canvas.SetActive(false);
  return form;
}

/// The song panel: its title and playback, the move toggles, the view of the gym.
GameObject& BuildSongPanel(GameObject& canvas, SongEditor& songs, SongPanelView*& out,
                           WorkoutEditor::WorkoutEditor& editor) {
  auto& panel = kit::Area("SongEditor", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar});
  auto& view = panel.AddComponent<SongPanelView>();
  view.songs = songs;
  auto& top = kit::Area("SongTop", panel, {0, 1}, {1, 1}, {0, -kSongTop}, {0, 0});
  kit::Paint(top, kit::PanelColour());
  auto& column = kit::Column("SongControls", top, 10, 16);
  auto& columnRect = *column.GetComponent<engine::RectTransform>();
  columnRect.SetAnchors({0, 0}, {1, 1});
  columnRect.SetOffsetMin({0, 0});
  columnRect.SetOffsetMax({-360, 0});

  auto& head = kit::Row("SongHeader", column);
  auto& back = kit::Button(head, "BackToWorkout", Say("EDITOR_BACK", "< Workout"));
  OnClick(back, editor, [&editor] { editor.SwitchToPlaylist(); });
  view.trackName = kit::RowLabel(head, "", 0, kit::kHeading);
  kit::Slot("Spacer", head, {1, 1}, {1, 0});
  view.timeCode = kit::RowLabel(head, "00:00", 86, kit::kHeading, kit::Accent());

  auto& transport = kit::Row("Transport", column);
  auto& play =
      kit::Button(transport, "PlayButton", Say("EDITOR_PLAY", "Play"), kit::Style::Primary);
  OnClick(play, songs, [&songs] { songs.OnPlay(); });
  auto& pause = kit::Button(transport, "PauseButton", Say("EDITOR_PAUSE", "Pause"),
                            kit::Style::Secondary, 96);
  OnClick(pause, songs, [&songs] { songs.OnPause(); });
  view.pauseButton = pause;
  auto& stop = kit::Button(transport, "StopButton", Say("EDITOR_STOP", "Stop"));
  OnClick(stop, songs, [&songs] { songs.OnStop(); });
  kit::Slot("Gap", transport, {18, 1});
  kit::RowLabel(transport, Say("EDITOR_WRITE_CUES", "Write cues:"), 0, kit::kBody, kit::Muted());
  auto& easy = kit::Button(transport, "AutoEasy", Say("EDITOR_EASY", "Easy"));
  OnClick(easy, songs, [&songs] { songs.AutoPopulateEasy(); });
  auto& medium = kit::Button(transport, "AutoMedium", Say("EDITOR_MEDIUM", "Medium"));
  OnClick(medium, songs, [&songs] { songs.AutoPopulateMedium(); });
  auto& hard = kit::Button(transport, "AutoHard", Say("EDITOR_HARD", "Hard"));
  OnClick(hard, songs, [&songs] { songs.AutoPopulateHard(); });
  kit::Slot("Spacer", transport, {1, 1}, {1, 0});
  auto& editTrack =
      kit::Button(transport, "EditTrackButton", Say("EDITOR_EDIT_TRACK", "Edit track"));
  OnClick(editTrack, view, [&view] { view.EditTrackData(); });
  view.editTrackButton = editTrack;

  auto& moves = kit::Row("MoveToggles", column, 6);
  auto& group = moves.AddComponent<engine::ToggleGroup>();
  for (const auto& [type, name, key] : kMoveToggles) {
    auto& toggle = kit::Toggle(moves, std::string("Move ") + name, Say(key, name), 0, &group, 18);
    auto& glyph = toggle.transform.Find("Icon")->gameObject.AddComponent<kit::MoveGlyph>();
    glyph.type = type;
    glyph.SetColor(kit::TextColour());
    glyph.raycastTarget = false;
    toggle.SetIsOnWithoutNotify(type == MoveType::Boxing_Jab);
    engine::Ref<SongEditor> editorRef(songs);
    toggle.onValueChanged.Add(songs, [editorRef, t = type](bool on) {
      if (auto* e = editorRef.Get(); e && on) e->currentMoveType = t;
    });
  }
  kit::Label(column,
             Say("EDITOR_KEYS_HELP",
                 "Keys at the playhead: 1-6 jab, hook, uppercut (front, back) · 7 block · 8 dodge "
                 "· 9 squat · Space clears · C copy · V paste · Delete. Click the strip to seek, "
                 "drag it to mark, Shift-click to mark up to the playhead."),
             kit::kCaption, kit::Muted());

  // The gym the cues fly through, seen from behind the boxer.
  auto& frame = kit::Area("GymView", top, {1, 0}, {1, 1}, {-352, 10}, {-10, -10});
  kit::Paint(frame, kit::Backdrop(), 6);
  auto& picture = kit::Area("Picture", frame, {0, 0}, {1, 1}, {2, 2}, {-2, -2});
  view.preview = kit::Paint(picture, kit::Backdrop());
  view.preview->raycastTarget = false;
  out = &view;
  return panel;
}

/// The strip and the grid, on a canvas of their own so that scrolling rebuilds only them.
GameObject& BuildSongGrid(SongEditor& songs, SongPanelView& view) {
  auto& canvas = kit::ScreenCanvas("SongGrid", 11);
  auto& area =
      kit::Area("SongGridArea", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar - kSongTop});
  kit::Paint(area, kit::Backdrop());
  // Row titles on the left, the strip and the grid beside them.
  auto& titles = kit::Area("RowTitles", area, {0, 0}, {0, 1}, {0, kScrollbar + 6},
                           {kRowTitles, -kStripHeight - 6});
  kit::Paint(titles, kit::PanelColour());
  for (int r = 0; r < 6; ++r) {
    const float a = 1 - (r + 1) / 6.0f, b = 1 - r / 6.0f;
    auto& cell = kit::Area(std::string("RowTitle ") + WorkoutEditor::kChannelRows[r].title, titles,
                           {0, a}, {1, b}, {12, 0}, {-6, 0});
    const glm::vec4 hand = r == 0 || r == 2   ? kit::LeftHand()
                           : r == 1 || r == 3 ? kit::RightHand()
                                              : kit::TextColour();
    auto& tag = kit::Area("Hand", cell, {0, 0.5f}, {0, 0.5f}, {0, -9}, {4, 9});
    kit::Paint(tag, hand, 2).raycastTarget = false;
    auto& label = kit::Label(
        cell,
        Say(std::string("EDITOR_ROW_") + std::to_string(r), WorkoutEditor::kChannelRows[r].title),
        kit::kBody);
    label.GetRectTransform().Stretch();
    label.GetRectTransform().SetOffsetMin({12, 0});
  }
  auto& stripTitle =
      kit::Area("StripTitle", area, {0, 1}, {0, 1}, {0, -kStripHeight}, {kRowTitles, 0});
  kit::Paint(stripTitle, kit::PanelColour());
  auto& stripLabel = kit::Label(stripTitle, Say("EDITOR_STRIP", "Music"), kit::kBody, kit::Muted());
  stripLabel.GetRectTransform().Stretch();
  stripLabel.GetRectTransform().SetOffsetMin({16, 0});

  auto& strip = kit::Area("Strip", area, {0, 1}, {1, 1}, {kRowTitles, -kStripHeight}, {0, 0});
  auto& stripImage = kit::Paint(strip, kit::Backdrop());
  auto& seek = strip.AddComponent<kit::SeekClickHandler>();
  seek.editor = songs;
  view.strip = stripImage;

  auto& gridObject = kit::Area("BeatGrid", area, {0, 0}, {1, 1}, {kRowTitles, kScrollbar + 6},
                               {0, -kStripHeight - 6});
  auto& grid = gridObject.AddComponent<kit::BeatGrid>();
  grid.editor = songs;
  grid.wholeCell = kit::Raised();
  grid.halfCell = glm::mix(kit::Backdrop(), kit::Raised(), 0.45f);
  grid.barCell = glm::mix(kit::Raised(), kit::Line(), 0.55f);
  grid.frontHand = kit::LeftHand();
  grid.backHand = kit::RightHand();
  grid.centre = kit::TextColour();
  grid.playhead = kit::TextColour();
  grid.marked = kit::Accent();

  // The scrollbar under the grid.
  auto& track = kit::Area("Scrollbar", area, {0, 0}, {1, 0}, {kRowTitles, 3}, {-4, kScrollbar});
  auto& trackImage = kit::Paint(track, kit::PanelColour(), 6);
  auto& slider = track.AddComponent<engine::Slider>();
  slider.targetGraphic = trackImage;
  auto& slide = kit::Area("Handle Slide Area", track, {0, 0}, {1, 1}, {40, 0}, {-40, 0});
  auto& handle = kit::Area("Handle", slide, {0, 0}, {0, 1}, {-40, 2}, {40, -2});
  auto& handleImage = kit::Paint(handle, kit::Line(), 6);
  slider.handleRect = handleImage.GetRectTransform();
  slider.colors = Kit::Theme::Current().Tints(kit::PanelColour(), kit::Raised());
  view.scrollbar = slider;

  WorkoutEditor::StripColours colours;
  colours.background = kit::Packed(kit::Raised());
  colours.pastEnd = kit::Packed(kit::Backdrop());
  colours.marked = kit::Packed(glm::mix(kit::Raised(), kit::Accent(), 0.35f));
  colours.barLine = kit::Packed(kit::Line());
  colours.playhead = kit::Packed(kit::TextColour());
  colours.wave = kit::Packed(kit::Muted());
  songs.stripColours = colours;
  return canvas;
}

}  // namespace

void BuildEditorRoomScene(engine::Scene& scene) {
  BuildGymDayScene(scene);
}

void BuildEditorAvatarScene(engine::Scene&) {
  // A boxer stands where the player would, so the cues have someone to fly at.
  auto& stand = engine::CreateObject("EditorBoxer");
  Tutorial::BuildInstructor(&stand.transform);
}

void BuildWorkoutEditorScene(engine::Scene&) {
  auto& world = engine::World::Current();
  // The headset's laser leaves the window to the mouse.
  if (auto* laser = world.Find("EventSystem")) laser->SetActive(false);
  auto& input = engine::CreateObject("EditorEventSystem");
  input.AddComponent<engine::StandaloneInputModule>().forceModuleActive = true;

  auto& canvas = kit::ScreenCanvas("WorkoutEditorCanvas", 10);
  auto& backdrop = kit::Area("Backdrop", canvas, {0, 0}, {1, 1});
  kit::Paint(backdrop, kit::Backdrop());
  auto& editor = canvas.AddComponent<WorkoutEditor::WorkoutEditor>();
  auto& songs = canvas.AddComponent<SongEditor>();
  auto& view = canvas.AddComponent<WorkoutEditorView>();
  view.editor = editor;

  auto& workoutPanel =
      kit::Area("WorkoutEditor", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar});
  view.workoutPanel = workoutPanel;
  auto& picker = BuildAddTracks(workoutPanel, editor);
  BuildWorkoutBody(workoutPanel, editor, view, picker);
  BuildWorkoutList(workoutPanel, view);
  view.addTracksPanel = picker.gameObject;
  // The add-tracks panel opens over the workout list.
  picker.transform.SetAsLastSibling();

  SongPanelView* songView = nullptr;
  view.songPanel = BuildSongPanel(canvas, songs, songView, editor);
  view.songGrid = BuildSongGrid(songs, *songView);
  auto& form = BuildTrackForm();
  songView->trackForm = form;
  songs.trackForm = form.gameObject;

  BuildTopBar(canvas, editor, view);
  auto& status = kit::Area("DialogPanel", canvas, {0, 0}, {1, 0}, {0, 0}, {0, kStatusBar});
  kit::Paint(status, kit::PanelColour());
  auto& statusText = kit::Label(status, "", kit::kBody, kit::Accent());
  statusText.GetRectTransform().Stretch();
  statusText.GetRectTransform().SetOffsetMin({kit::kPad, 0});
  view.status = statusText;
  view.songGrid->SetActive(false);
}

}  // namespace Zentri::Editors
