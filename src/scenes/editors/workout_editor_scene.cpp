/*
 * Builds the workout editor's window in code: canvases, panels and buttons, the models behind
 * them, and the views that show those models. Each builder makes one region, connects its buttons
 * to model or view methods, and stores references to the widgets in the view that will update
 * them. The last function puts the regions together, and its order matters, since some builders
 * need what earlier ones return and later siblings draw over earlier ones. Three screen canvases
 * are stacked by sorting order: the window at 10, the beat grid at 11 and the track form at 30.
 * Two small builders supply the room and the boxer that performs the cues.
 */
#include "scenes/editors/workout_editor_scene.h"

#include "authoring/song_editor.h"
#include "authoring/track_data_editor.h"
#include "authoring/workout_editor.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/editors/beat_grid.h"
#include "scenes/editors/editor_views.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/kit/desk.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/menu_text.h"
#include "scenes/tutorial/instructor_figure.h"
#include "session/tutorial/avatar_anchor.h"
#include "ui/files/file_browser.h"

namespace Zentri::Editors {

namespace kit = Kit::Desk;
using engine::GameObject;
using MusicActions::MoveType;
using WorkoutEditor::SongEditor;
using WorkoutEditor::TrackDataEditor;

namespace {

// The window's bands, in pixels.
constexpr float kTopBar = 56;
// The top and status bars are cut from the window's height first; the panels between them are
// inset by exactly these two values, so changing one moves everything along with it.
constexpr float kStatusBar = 30;
constexpr float kSidebar = 520;
constexpr float kRowTitles = 120;
// Height of the song controls under the top bar. The grid's canvas doesn't know that panel and
// starts at 56 + 204 = 260 px from the top by adding the same constants.
constexpr float kSongTop = 204;
constexpr float kStripHeight = 72;
constexpr float kScrollbar = 18;

/// The move toggles, in the order a choreographer reaches for them.
struct MoveToggle {
  MoveType type;
  // Used twice: as the English label, and after "Move " as the name of the toggle's object.
  const char* name;
  const char* key;
};
// The toggles are built in this order, one for each line. A move left out here has no toggle to
// choose it with.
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

/// Widgets whose words follow the player's language from the moment they are built.
engine::Text& Words(GameObject& parent, const std::string& key, const std::string& english,
                    Kit::TextRole role = Kit::TextRole::Body, glm::vec4 colour = glm::vec4(-1)) {
  // The label is made with the English text, then tied to its key, so it has words even before a
  // translation is applied.
  return Localise(kit::Label(parent, english, role, colour), key, english);
}
engine::Text& RowWords(GameObject& row, const std::string& key, const std::string& english,
                       float width = 0, Kit::TextRole role = Kit::TextRole::Body,
                       glm::vec4 colour = glm::vec4(-1)) {
  return Localise(kit::RowLabel(row, english, width, role, colour), key, english);
}
// Gives a finished button or toggle a translated label and returns the same control, so calls can
// be nested. A control without a label comes back unchanged.
template <class Control>
Control& Said(Control& control, const std::string& key, const std::string& english) {
  if (auto* label = kit::LabelOf(control.gameObject)) Localise(*label, key, english);
  return control;
}
engine::Button& SaidButton(GameObject& parent, const std::string& name, const std::string& key,
                           const std::string& english,
                           Kit::ButtonStyle style = Kit::ButtonStyle::Secondary, float width = 0) {
  return Said(kit::Button(parent, name, english, style, width), key, english);
}
engine::Toggle& SaidToggle(GameObject& parent, const std::string& name, const std::string& key,
                           const std::string& english, float minWidth,
                           engine::ToggleGroup* group = nullptr, float iconWidth = 0) {
  return Said(kit::Toggle(parent, name, english, minWidth, group, iconWidth), key, english);
}

// Takes the text as it is, without a key: it serves the workout's title, which is the player's own
// and not something to translate.
engine::Text& Heading(GameObject& parent, const std::string& text) {
  return kit::Label(parent, text, Kit::TextRole::Headline);
}

/// A label and a field side by side.
engine::InputField& FieldRow(
    GameObject& parent, const std::string& name, const std::string& key, const std::string& english,
    engine::InputField::ContentType type = engine::InputField::ContentType::Standard) {
  // Each caption is 170 px wide, so the fields of a column start at the same x whatever the length
  // of the words.
  auto& row = kit::Row(name + "Row", parent);
  RowWords(row, key, english, 170, Kit::TextRole::Body, kit::Colours().mutedText);
  return kit::Field(row, name, 0, type);
}

/// The bar across the top: the tool's name and what applies to every workout.
void BuildTopBar(GameObject& canvas, WorkoutEditor::WorkoutEditor& editor,
                 WorkoutEditorView& view) {
  // Anchored to the window's top edge and reaching 56 px down from it, over the full width.
  auto& bar = kit::Area("TopBar", canvas, {0, 1}, {1, 1}, {0, -kTopBar}, {0, 0});
  kit::Paint(bar, kit::Face());
  // One pixel high, along the bar's lower edge.
  auto& line = kit::Area("Line", bar, {0, 0}, {1, 0}, {0, 0}, {0, 1});
  kit::Paint(line, kit::Colours().line);
  auto& row = kit::Row("Tools", bar, kit::Scale().gap, 0);
  auto& rect = *row.GetComponent<engine::RectTransform>();
  // The row is stretched over the bar and then inset at the left and right only, so the tools can
  // centre on the bar's full height.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({kit::Scale().padding, 0});
  rect.SetOffsetMax({-kit::Scale().padding, 0});
  auto& mark = kit::Slot("Mark", row, {6, 26});
  kit::Paint(mark, kit::Colours().accent, 2);
  RowWords(row, "EDITOR_TITLE", "Workout editor", 0, Kit::TextRole::Display);
  kit::Slot("Gap", row, {24, 1});
  // Returns a pointer so that the buttons can be gathered in the list at the end of this function.
  auto button = [&](const char* name, const char* key, const char* english,
                    Kit::ButtonStyle style) { return &SaidButton(row, name, key, english, style); };
  auto* workouts =
      button("WorkoutsButton", "EDITOR_WORKOUTS", "Workouts", Kit::ButtonStyle::Secondary);
  OnClick(*workouts, editor, [&editor] { editor.OnLoadPlaylist(); });
  auto* made = button("NewWorkoutButton", "EDITOR_NEW", "New workout", Kit::ButtonStyle::Secondary);
  OnClick(*made, editor, [&editor] { editor.OnNewPlaylist(); });
  auto* save = button("SaveButton", "EDITOR_SAVE", "Save", Kit::ButtonStyle::Primary);
  OnClick(*save, editor, [&editor] { editor.OnSave(); });
  // The only flexible slot in the row: it takes up the free width and pushes the tools after it to
  // the right edge.
  kit::Slot("Spacer", row, {1, 1}, {1, 0});
  auto* validate =
      button("ValidateButton", "EDITOR_VALIDATE", "Validate all", Kit::ButtonStyle::Quiet);
  OnClick(*validate, editor, [&editor] { editor.ValidateAllWorkouts(); });
  auto* rebuild =
      button("RebuildButton", "EDITOR_REBUILD", "Rebuild tracks", Kit::ButtonStyle::Quiet);
  OnClick(*rebuild, editor, [&editor] { editor.BulkImport(); });
  auto* import = button("ImportFolderButton", "EDITOR_IMPORT_FOLDER", "Import folder",
                        Kit::ButtonStyle::Quiet);
  OnClick(*import, editor, [&editor] { editor.ImportFolder(); });
  auto* fix = button("FixCuesButton", "EDITOR_FIX_CUES", "Fix cues", Kit::ButtonStyle::Quiet);
  OnClick(*fix, editor, [&editor] { editor.FixCues(); });
  // WorkoutEditorView::Refresh reads these two lists. Save needs an open workout and an idle
  // model; the rest only need the model idle. A new button left out of both would stay enabled
  // while the model is busy.
  view.needsWorkout.emplace_back(*save);
  for (auto* b : {workouts, made, validate, rebuild, import, fix}) view.idleOnly.emplace_back(*b);
}

/// The workout: its header fields and its songs, on the left.
void BuildWorkoutBody(GameObject& panel, WorkoutEditor::WorkoutEditor& editor,
                      WorkoutEditorView& view, AddTracksView& picker) {
  // Fixed at 520 px from the left edge and as tall as the panel. The right-hand panels begin at
  // the same constant.
  auto& side = kit::Area("WorkoutSide", panel, {0, 0}, {0, 1}, {0, 0}, {kSidebar, 0});
  kit::Paint(side, kit::Face());
  // Hint and body fill the same side; Refresh shows the one or the other, depending on whether a
  // workout is open.
  auto& none = kit::Area("NoWorkout", side, {0, 0}, {1, 1}, {28, 0}, {-28, 0});
  auto& hint = Words(none, "EDITOR_NO_WORKOUT",
                     "Open a workout from Workouts, or make a new one with New workout.",
                     Kit::TextRole::Body, kit::Colours().mutedText);
  hint.SetAlignment(engine::TextAnchor::MiddleCenter);
  hint.GetRectTransform().Stretch();
  view.noWorkout = none;

  auto& body = kit::Column("WorkoutBodyPanel", side, 10, 20);
  body.GetComponent<engine::RectTransform>()->Stretch();
  view.body = body;
  // Starts empty. Refresh fills it from the model, and FieldChanged keeps it up with the name as
  // it is typed.
  view.workoutTitle = Heading(body, "");
  using Type = engine::InputField::ContentType;
  // The order of these four is a contract: FieldChanged sends the texts by position and Refresh
  // fills them by position from HeaderTexts. A fifth field, or one fewer, would make FieldChanged
  // return without sending anything.
  view.fields.emplace_back(FieldRow(body, "WorkoutNameInputField", "EDITOR_FIELD_NAME", "Name"));
  view.fields.emplace_back(FieldRow(body, "AuthorInputField", "EDITOR_FIELD_AUTHOR", "Author"));
  view.fields.emplace_back(
      FieldRow(body, "LeaderboardIdInputField", "EDITOR_FIELD_BOARD", "Leaderboard"));
  view.fields.emplace_back(FieldRow(body, "LeaderboardSonyIdInputField",
                                    "EDITOR_FIELD_CONSOLE_BOARD", "Console board id",
                                    Type::IntegerNumber));
  kit::Slot("Gap", body, {1, 6});
  auto& songsHead = kit::Row("SongsHeader", body);
  RowWords(songsHead, "EDITOR_SONGS", "Songs", 0, Kit::TextRole::Headline);
  kit::Slot("Spacer", songsHead, {1, 1}, {1, 0});
  auto& library = SaidButton(songsHead, "AddFromLibrary", "EDITOR_ADD_LIBRARY", "Add from library");
  // False opens the picker on the library, true on the player's files.
  OnClick(library, picker, [&picker] { picker.Open(false); });
  auto& file = SaidButton(songsHead, "AddFromFile", "EDITOR_ADD_FILE", "Add a file");
  OnClick(file, picker, [&picker] { picker.Open(true); });
  // Songs can only be added to an open workout, so both buttons follow the same rule as Save.
  view.needsWorkout.emplace_back(library);
  view.needsWorkout.emplace_back(file);
  // Stays empty here; Refresh adds a row for each song and destroys it again on the next refresh.
  auto& songs = kit::Column("SongList", body, 6);
  view.songList = songs;
  view.songsEmpty =
      Words(body, "EDITOR_NO_SONGS", "No songs yet: add one from the library or a file of yours.",
            Kit::TextRole::Body, kit::Colours().mutedText);
  (void)editor;
}

/// The workouts of the editor folder, on the right.
void BuildWorkoutList(GameObject& panel, WorkoutEditorView& view) {
  // Under the lists that open here, what opens them.
  auto& hintArea = kit::Area("RightHint", panel, {0, 0}, {1, 1}, {kSidebar + 60, 0}, {-60, 0});
  auto& hint = Words(hintArea, "EDITOR_RIGHT_HINT",
                     "Workouts lists the editor folder's workouts here; Add from library "
                     "and Add a file choose songs here.",
                     Kit::TextRole::Body, kit::Colours().mutedText);
  hint.SetAlignment(engine::TextAnchor::MiddleCenter);
  hint.GetRectTransform().Stretch();
  // Starts 520 + 24 = 544 px from the left and keeps 24 px from the other edges. The song picker
  // is given the same rectangle, so it covers this list exactly when it opens.
  auto& area = kit::Area("PlaylistPanel", panel, {0, 0}, {1, 1}, {kSidebar + 24, 24}, {-24, -24});
  kit::Paint(area, kit::Face(), 10);
  auto& column = kit::Column("Workouts", area, 8, 20);
  column.GetComponent<engine::RectTransform>()->Stretch();
  Words(column, "EDITOR_WORKOUT_LIST", "Workouts in the editor folder", Kit::TextRole::Headline);
  auto& list = kit::Column("WorkoutButtons", column, 6);
  view.workoutList = list;
  view.workoutsEmpty =
      Words(column, "EDITOR_NO_WORKOUTS", "The editor folder has no workouts yet: make a new one.",
            Kit::TextRole::Body, kit::Colours().mutedText);
  view.playlistPanel = area;
}

/// The song pickers over the right side: the library, or the player's own files.
AddTracksView& BuildAddTracks(GameObject& panel, WorkoutEditor::WorkoutEditor& editor) {
  auto& area = kit::Area("AddTracks", panel, {0, 0}, {1, 1}, {kSidebar + 24, 24}, {-24, -24});
  kit::Paint(area, kit::Face(), 10);
  // The picker component sits on the very object it shows and hides, so while closed it is
  // inactive along with its widgets.
  auto& picker = area.AddComponent<AddTracksView>();
  picker.editor = editor;
  picker.fileBrowser = area.AddComponent<FileBrowser::FileBrowser>();
  auto& column = kit::Column("Picker", area, 8, 20);
  column.GetComponent<engine::RectTransform>()->Stretch();
  auto& head = kit::Row("PickerHeader", column);
  // The group keeps one tab on at a time; turning one on turns the other off.
  auto& tabs = head.AddComponent<engine::ToggleGroup>();
  auto& libraryTab = SaidToggle(head, "LibraryTab", "EDITOR_LIBRARY", "Library", 110, &tabs);
  auto& filesTab = SaidToggle(head, "FilesTab", "EDITOR_FILES", "Files", 110, &tabs);
  // Set without notifying, so that building the window doesn't open the picker.
  libraryTab.SetIsOnWithoutNotify(true);
  // A change of tab reports an "off" from one toggle and an "on" from the other. Only the "on"
  // opens a list; otherwise the tab being left would list its own contents as well.
  libraryTab.onValueChanged.Add(picker, [&picker](bool on) {
    if (on) picker.Open(false);
  });
  filesTab.onValueChanged.Add(picker, [&picker](bool on) {
    if (on) picker.Open(true);
  });
  picker.libraryTab = libraryTab;
  kit::Slot("Spacer", head, {1, 1}, {1, 0});
  auto& pager = area.AddComponent<Kit::Pager>();
  kit::PagerControls(head, pager);
  picker.pager = pager;
  auto& close = SaidButton(head, "ClosePicker", "EDITOR_CLOSE", "Close", Kit::ButtonStyle::Quiet);
  OnClick(close, picker, [&picker] { picker.Close(); });
  picker.pathLabel = kit::Label(column, "", Kit::TextRole::Caption, kit::Colours().mutedText);
  auto& list = kit::Column("PickerRows", column, 4);
  std::vector<engine::Ref<engine::GameObject>> rows;
  // The rows are made once and used again for each page. `r` is the place on the page, not the
  // entry: on a page starting at 12, row 3 picks entry 15, because Pick adds the page's first
  // index.
  for (int r = 0; r < AddTracksView::kRows; ++r) {
    const auto number = std::to_string(r + 1);
    auto& line = kit::Row("Row " + number, list, 4);
    auto& pick = kit::ListRow(line, "Pick " + number, "");
    OnClick(pick, picker, [&picker, r] { picker.Pick(r); });
    auto& edit = SaidButton(line, "EditTrack " + number, "EDITOR_EDIT_TRACK", "Edit track");
    OnClick(edit, picker, [&picker, r] { picker.EditTrack(r); });
    // rows and editButtons are filled together, so that Fill can use one index for both.
    picker.rows.emplace_back(pick);
    picker.editButtons.emplace_back(edit);
    rows.emplace_back(line);
  }
  // The pager gets the whole line, which holds both buttons, while the picker keeps the buttons
  // themselves.
  pager.rows = std::move(rows);
  // Wired here: the picker starts only once it is first opened, after it has listed a page.
  pager.onPageShown.Add(picker, &AddTracksView::Fill);
  pager.SetItemCount(0);
  picker.emptyLabel = kit::Label(column, "", Kit::TextRole::Body, kit::Colours().mutedText);
  // Hidden until Open turns it on.
  area.SetActive(false);
  return picker;
}

/// The track form, over everything while it is open.
TrackDataEditor& BuildTrackForm() {
  // Order 30 puts the form above the window at 10 and the grid at 11.
  auto& canvas = kit::ScreenCanvas("TrackDataEditor", 30);
  // Everything behind goes dark and still, so the form reads as the one thing to answer.
  auto& dim = kit::Area("Dim", canvas, {0, 0}, {1, 1});
  // The backdrop colour at 30 % of its brightness, drawn 80 % opaque over the full window.
  kit::Paint(dim, glm::vec4(glm::vec3(kit::Colours().backdrop) * 0.3f, 0.8f));
  // As tall as its fields, from its middle.
  auto& card = kit::Area("TrackForm", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-280, 0}, {280, 0});
  kit::Paint(card, kit::Face(), 12);
  // The card's area is 560 px wide but has no height of its own. The layout group reports how tall
  // the fields are and the fitter sets the card to that, so a field added below makes the card
  // grow without any number changing here.
  auto& stack = card.AddComponent<engine::VerticalLayoutGroup>();
  stack.childForceExpandWidth = true;
  stack.childForceExpandHeight = false;
  card.AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  // The component is on the canvas, not on the card, so its gameObject stands for the dimmed
  // background and the card together.
  auto& form = canvas.AddComponent<TrackDataEditor>();
  auto& column = kit::Column("Fields", card, 10, 24);
  Words(column, "EDITOR_TRACK_FORM", "Track", Kit::TextRole::Headline);
  using Type = engine::InputField::ContentType;
  form.trackName = FieldRow(column, "TrackNameField", "EDITOR_FIELD_TITLE", "Title");
  form.trackBPM =
      FieldRow(column, "TrackBpmField", "EDITOR_FIELD_TEMPO", "Tempo (BPM)", Type::Standard);
  form.trackStartDelay =
      FieldRow(column, "TrackDelayField", "EDITOR_FIELD_DELAY", "First beat (s)", Type::Standard);
  // These toggles have no group, unlike the picker's tabs and the moves, so several genres can be
  // on at once.
  auto& genres = kit::Row("Genres", column);
  form.togglePop = SaidToggle(genres, "Pop", "EDITOR_GENRE_POP", "Pop", 90);
  form.toggleRock = SaidToggle(genres, "Rock", "EDITOR_GENRE_ROCK", "Rock", 90);
  form.toggleElectronic =
      SaidToggle(genres, "Electronic", "EDITOR_GENRE_ELECTRONIC", "Electronic", 90);
  form.toggleHipHop = SaidToggle(genres, "HipHop", "EDITOR_GENRE_HIPHOP", "Hip hop", 90);
  form.message = kit::Label(column, "", Kit::TextRole::Body, kit::Colours().accent);
  auto& buttons = kit::Row("FormButtons", column);
  kit::Slot("Spacer", buttons, {1, 1}, {1, 0});
  auto& cancel = SaidButton(buttons, "CancelTrack", "EDITOR_CANCEL", "Cancel");
  OnClick(cancel, form, [&form] { form.OnCancel(); });
  auto& save = SaidButton(buttons, "SaveTrack", "EDITOR_SAVE_TRACK", "Save track",
                          Kit::ButtonStyle::Primary);
  OnClick(save, form, [&form] { form.OnSave(); });
  // The form starts closed; the picker and the song panel both reach it through the reference
  // returned here.
  canvas.SetActive(false);
  return form;
}

/// The song panel: its title and playback, the move toggles, the view of the gym.
GameObject& BuildSongPanel(GameObject& canvas, SongEditor& songs, SongPanelView*& out,
                           WorkoutEditor::WorkoutEditor& editor) {
  // Takes the same space as the workout panel, between the status bar and the top bar; Refresh
  // shows one of them at a time.
  auto& panel = kit::Area("SongEditor", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar});
  auto& view = panel.AddComponent<SongPanelView>();
  view.songs = songs;
  auto& top = kit::Area("SongTop", panel, {0, 1}, {1, 1}, {0, -kSongTop}, {0, 0});
  kit::Paint(top, kit::Face());
  auto& column = kit::Column("SongControls", top, 10, 16);
  auto& columnRect = *column.GetComponent<engine::RectTransform>();
  columnRect.SetAnchors({0, 0}, {1, 1});
  columnRect.SetOffsetMin({0, 0});
  // Stops 360 px short of the right edge. The gym view begins at 352 px from it, which leaves 8 px
  // between the two.
  columnRect.SetOffsetMax({-360, 0});

  auto& head = kit::Row("SongHeader", column);
  auto& back = SaidButton(head, "BackToWorkout", "EDITOR_BACK", "< Workout");
  OnClick(back, editor, [&editor] { editor.SwitchToPlaylist(); });
  view.trackName = kit::RowLabel(head, "", 0, Kit::TextRole::Headline);
  kit::Slot("Spacer", head, {1, 1}, {1, 0});
  // The text is only there until the view's first Update writes the time. The fixed width keeps
  // the header from shifting as the digits change.
  view.timeCode = kit::RowLabel(head, "00:00", 86, Kit::TextRole::Headline, kit::Colours().accent);

  auto& transport = kit::Row("Transport", column);
  auto& play =
      SaidButton(transport, "PlayButton", "EDITOR_PLAY", "Play", Kit::ButtonStyle::Primary);
  OnClick(play, songs, [&songs] { songs.OnPlay(); });
  // Has a set width because SongPanelView::Update swaps its label between Pause and Resume, and
  // the buttons beside it shouldn't move when that happens.
  auto& pause = SaidButton(transport, "PauseButton", "EDITOR_PAUSE", "Pause",
                           Kit::ButtonStyle::Secondary, 96);
  OnClick(pause, songs, [&songs] { songs.OnPause(); });
  view.pauseButton = pause;
  auto& stop = SaidButton(transport, "StopButton", "EDITOR_STOP", "Stop");
  OnClick(stop, songs, [&songs] { songs.OnStop(); });
  kit::Slot("Gap", transport, {18, 1});
  RowWords(transport, "EDITOR_WRITE_CUES", "Write cues:", 0, Kit::TextRole::Body,
           kit::Colours().mutedText);
  auto& easy = SaidButton(transport, "AutoEasy", "EDITOR_EASY", "Easy");
  OnClick(easy, songs, [&songs] { songs.AutoPopulateEasy(); });
  auto& medium = SaidButton(transport, "AutoMedium", "EDITOR_MEDIUM", "Medium");
  OnClick(medium, songs, [&songs] { songs.AutoPopulateMedium(); });
  auto& hard = SaidButton(transport, "AutoHard", "EDITOR_HARD", "Hard");
  OnClick(hard, songs, [&songs] { songs.AutoPopulateHard(); });
  kit::Slot("Spacer", transport, {1, 1}, {1, 0});
  auto& editTrack = SaidButton(transport, "EditTrackButton", "EDITOR_EDIT_TRACK", "Edit track");
  OnClick(editTrack, view, [&view] { view.EditTrackData(); });
  // Kept by the view, which shows this button only when the opened song's track has the Editor
  // location mode.
  view.editTrackButton = editTrack;

  auto& moves = kit::Row("MoveToggles", column, 6);
  auto& group = moves.AddComponent<engine::ToggleGroup>();
  for (const auto& [type, name, key] : kMoveToggles) {
    // The last argument asks for an 18 px icon slot. The next line looks that slot up by name and
    // uses it without a check, so the width can't be dropped while the glyph stays.
    auto& toggle = SaidToggle(moves, std::string("Move ") + name, key, name, 0, &group, 18);
    auto& glyph = toggle.transform.Find("Icon")->gameObject.AddComponent<MoveGlyph>();
    glyph.type = type;
    glyph.SetColor(kit::Colours().text);
    // The glyph lets the mouse through, so a click on the picture still reaches the toggle under
    // it.
    glyph.raycastTarget = false;
    // The jab starts out on, and no listener runs for it: currentMoveType isn't written here and
    // keeps the song editor's own starting value until the player turns on another toggle.
    toggle.SetIsOnWithoutNotify(type == MoveType::Boxing_Jab);
    // Held as a reference that is checked on each call. The "off" of the toggle being left is
    // ignored; the "on" of the new one sets the move.
    engine::Ref<SongEditor> editorRef(songs);
    toggle.onValueChanged.Add(songs, [editorRef, t = type](bool on) {
      if (auto* e = editorRef.Get(); e && on) e->currentMoveType = t;
    });
  }
  Words(column, "EDITOR_KEYS_HELP",
        "Keys at the playhead: 1-6 jab, hook, uppercut (front, back) · 7 block · 8 dodge "
        "· 9 squat · Space clears · C copy · V paste · Delete. Click the strip to seek, "
        "drag it to mark, Shift-click to mark up to the playhead.",
        Kit::TextRole::Caption, kit::Colours().mutedText);

  // The gym the cues fly through, seen from behind the boxer.
  auto& frame = kit::Area("GymView", top, {1, 0}, {1, 1}, {-352, 10}, {-10, -10});
  // The frame is 342 px wide, from 352 to 10 px off the right edge, and 10 px clear above and
  // below.
  kit::Paint(frame, kit::Colours().backdrop, 6);
  auto& picture = kit::Area("Picture", frame, {0, 0}, {1, 1}, {2, 2}, {-2, -2});
  // A plain rectangle for now; ShowTheGym later gives it the camera's texture and a white tint.
  view.preview = kit::Paint(picture, kit::Colours().backdrop);
  view.preview->raycastTarget = false;
  // The caller needs the view as well as the panel: the grid's builder stores the strip and the
  // scrollbar in it.
  out = &view;
  return panel;
}

/// The strip and the grid, on a canvas of their own so that scrolling rebuilds only them.
GameObject& BuildSongGrid(SongEditor& songs, SongPanelView& view) {
  // Being a canvas of its own, the grid isn't hidden along with the song panel; Refresh has to
  // switch both.
  auto& canvas = kit::ScreenCanvas("SongGrid", 11);
  auto& area =
      kit::Area("SongGridArea", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar - kSongTop});
  kit::Paint(area, kit::Colours().backdrop);
  // Row titles on the left, the strip and the grid beside them.
  auto& titles = kit::Area("RowTitles", area, {0, 0}, {0, 1}, {0, kScrollbar + 6},
                           {kRowTitles, -kStripHeight - 6});
  kit::Paint(titles, kit::Face());
  // One title for each of the six channel rows, with names taken from kChannelRows by the same
  // index.
  for (int r = 0; r < 6; ++r) {
    // Splits the height into sixths from the top down: row 0 spans 5/6 to 1, row 5 spans 0 to 1/6.
    const float a = 1 - (r + 1) / 6.0f, b = 1 - r / 6.0f;
    auto& cell = kit::Area(std::string("RowTitle ") + WorkoutEditor::kChannelRows[r].title, titles,
                           {0, a}, {1, b}, {12, 0}, {-6, 0});
    // Rows 0 and 2 take the left-hand colour, 1 and 3 the right-hand one, and 4 and 5 the plain
    // text colour, since those belong to neither hand.
    const glm::vec4 hand = r == 0 || r == 2   ? kit::Colours().leftHand
                           : r == 1 || r == 3 ? kit::Colours().rightHand
                                              : kit::Colours().text;
    // A bar 4 px wide and 18 px high, centred on the row's middle at the cell's left edge.
    auto& tag = kit::Area("Hand", cell, {0, 0.5f}, {0, 0.5f}, {0, -9}, {4, 9});
    kit::Paint(tag, hand, 2).raycastTarget = false;
    // The keys run from EDITOR_ROW_0 to EDITOR_ROW_5, so changing the order of the rows also
    // changes which translation each one gets.
    auto& label = Words(cell, std::string("EDITOR_ROW_") + std::to_string(r),
                        WorkoutEditor::kChannelRows[r].title, Kit::TextRole::Body);
    label.GetRectTransform().Stretch();
    // Moves the words 12 px in, clear of the coloured bar.
    label.GetRectTransform().SetOffsetMin({12, 0});
  }
  auto& stripTitle =
      kit::Area("StripTitle", area, {0, 1}, {0, 1}, {0, -kStripHeight}, {kRowTitles, 0});
  kit::Paint(stripTitle, kit::Face());
  auto& stripLabel =
      Words(stripTitle, "EDITOR_STRIP", "Music", Kit::TextRole::Body, kit::Colours().mutedText);
  stripLabel.GetRectTransform().Stretch();
  stripLabel.GetRectTransform().SetOffsetMin({16, 0});

  // Starts where the row titles end and runs to the right edge, 72 px high. Its left edge is the
  // same as the grid's, so one x means the same moment in both.
  auto& strip = kit::Area("Strip", area, {0, 1}, {1, 1}, {kRowTitles, -kStripHeight}, {0, 0});
  auto& stripImage = kit::Paint(strip, kit::Colours().backdrop);
  auto& seek = strip.AddComponent<SeekClickHandler>();
  seek.editor = songs;
  // SongPanelView::Update measures this image to size the strip's texture, and puts the texture on
  // it once there is one.
  view.strip = stripImage;

  // Has the same insets as the row titles, 18 + 6 = 24 px below and 72 + 6 = 78 px above, so that
  // each title stands level with its row. Change both together.
  auto& gridObject = kit::Area("BeatGrid", area, {0, 0}, {1, 1}, {kRowTitles, kScrollbar + 6},
                               {0, -kStripHeight - 6});
  auto& grid = gridObject.AddComponent<BeatGrid>();
  grid.editor = songs;
  grid.wholeCell = kit::Colours().raised;
  // A mix of 0.45 puts half cells a little nearer the backdrop than the raised colour of whole
  // cells, so the two can be told apart.
  grid.halfCell = glm::mix(kit::Colours().backdrop, kit::Colours().raised, 0.45f);
  grid.barCell = glm::mix(kit::Colours().raised, kit::Colours().line, 0.55f);
  // The same hand colours as the bars beside the row titles, so a cue and its row read as one.
  grid.frontHand = kit::Colours().leftHand;
  grid.backHand = kit::Colours().rightHand;
  grid.centre = kit::Colours().text;
  grid.playhead = kit::Colours().text;
  grid.marked = kit::Colours().accent;

  // The scrollbar under the grid.
  auto& track = kit::Area("Scrollbar", area, {0, 0}, {1, 0}, {kRowTitles, 3}, {-4, kScrollbar});
  auto& trackImage = kit::Paint(track, kit::Face(), 6);
  auto& slider = track.AddComponent<engine::Slider>();
  slider.targetGraphic = trackImage;
  // The handle reaches 40 px to each side of its anchor, 80 px in all. Insetting the slide area by
  // the same 40 px keeps it inside the track at both ends of the range.
  auto& slide = kit::Area("Handle Slide Area", track, {0, 0}, {1, 1}, {40, 0}, {-40, 0});
  auto& handle = kit::Area("Handle", slide, {0, 0}, {0, 1}, {-40, 2}, {40, -2});
  auto& handleImage = kit::Paint(handle, kit::Colours().line, 6);
  slider.handleRect = handleImage.GetRectTransform();
  slider.colors = Kit::Theme::Current().Tints(kit::Face(), kit::Colours().raised);
  // The range isn't set here: the view's Update works it out from the song's width and the visible
  // width.
  view.scrollbar = slider;

  // The strip is painted into a texture rather than built from widgets, so the song editor needs
  // its colours as packed numbers. They come from the same theme as the grid.
  WorkoutEditor::StripColours colours;
  colours.background = Kit::Packed(kit::Colours().raised);
  colours.pastEnd = Kit::Packed(kit::Colours().backdrop);
  // About a third of the accent mixed into the background, so a marked stretch shows without
  // hiding the wave.
  colours.marked = Kit::Packed(glm::mix(kit::Colours().raised, kit::Colours().accent, 0.35f));
  colours.barLine = Kit::Packed(kit::Colours().line);
  colours.playhead = Kit::Packed(kit::Colours().text);
  colours.wave = Kit::Packed(kit::Colours().mutedText);
  songs.stripColours = colours;
  return canvas;
}

}  // namespace

// The editors' room is the daytime gym as its own builder makes it, with nothing added.
void BuildEditorRoomScene(engine::Scene& scene) {
  BuildGymDayScene(scene);
}

void BuildEditorAvatarScene(engine::Scene&) {
  // A boxer stands where the player would and boxes the cues of the song played, as the
  // instructor of the tutorials boxes its own: the cues fly at it, it catches each one that
  // comes in reach and throws, blocks, dodges or squats the move it asks for.
  auto& stand = engine::CreateObject("EditorBoxer");
  // Keeps the anchor component of the object just built; the result is used without a check, so
  // that object must carry an AvatarAnchor.
  auto& anchor = *Tutorial::BuildInstructorAnchor(stand.transform, {0, 0, 0}, 0)
                      .GetComponent<TutorialSystem::AvatarAnchor>();
  anchor.isActive = true;
  // The name of the move it throws turns to the camera straight behind it.
  anchor.avatarTemplate = [](engine::Transform* parent) -> GameObject& {
    auto& boxer = Tutorial::BuildInstructor(parent);
    // A boxer without a MoveLabel child is used as it is.
    if (auto* words = boxer.transform.Find("MoveLabel")) words->SetLocalEulerAngles({0, 0, 0});
    return boxer;
  };
}

// Builds the window from the back to the front and connects the parts. The models come first
// because the builders take references to them; the view's own first Refresh, in its Start, then
// sets what is shown.
void BuildWorkoutEditorScene(engine::Scene&) {
  auto& world = engine::World::Current();
  // The headset's laser leaves the window to the mouse.
  if (auto* laser = world.Find("EventSystem")) laser->SetActive(false);
  // Takes the place of the event system switched off above, with a module that is forced to be
  // active.
  auto& input = engine::CreateObject("EditorEventSystem");
  input.AddComponent<engine::StandaloneInputModule>().forceModuleActive = true;

  auto& canvas = kit::ScreenCanvas("WorkoutEditorCanvas", 10);
  // Made first, so that everything added to this canvas later draws over it.
  auto& backdrop = kit::Area("Backdrop", canvas, {0, 0}, {1, 1});
  kit::Paint(backdrop, kit::Colours().backdrop);
  // Both models and the main view sit on the canvas itself, not on a panel, so they stay active
  // while the panels are shown and hidden.
  auto& editor = canvas.AddComponent<WorkoutEditor::WorkoutEditor>();
  auto& songs = canvas.AddComponent<SongEditor>();
  auto& view = canvas.AddComponent<WorkoutEditorView>();
  view.editor = editor;

  auto& workoutPanel =
      kit::Area("WorkoutEditor", canvas, {0, 0}, {1, 1}, {0, kStatusBar}, {0, -kTopBar});
  view.workoutPanel = workoutPanel;
  // Built before the workout body, whose two add buttons need the picker to open. That would leave
  // it beneath the workout list, which is why it is moved to the end further down.
  auto& picker = BuildAddTracks(workoutPanel, editor);
  BuildWorkoutBody(workoutPanel, editor, view, picker);
  BuildWorkoutList(workoutPanel, view);
  view.addTracksPanel = picker.gameObject;
  // The add-tracks panel opens over the workout list.
  picker.transform.SetAsLastSibling();

  SongPanelView* songView = nullptr;
  // This call sets songView, which the next line dereferences, so the two can't change places.
  view.songPanel = BuildSongPanel(canvas, songs, songView, editor);
  view.songGrid = BuildSongGrid(songs, *songView);
  auto& form = BuildTrackForm();
  // One form serves both ways in: the song panel edits the open song's track, and the picker edits
  // a track from its list. The song editor is given only the form's object.
  songView->trackForm = form;
  picker.trackForm = form;
  songs.trackForm = form.gameObject;

  BuildTopBar(canvas, editor, view);
  // The strip along the bottom, 30 px high. Refresh writes the model's dialogText into its label,
  // which is how messages reach the player.
  auto& status = kit::Area("DialogPanel", canvas, {0, 0}, {1, 0}, {0, 0}, {0, kStatusBar});
  kit::Paint(status, kit::Face());
  auto& statusText = kit::Label(status, "", Kit::TextRole::Body, kit::Colours().accent);
  statusText.GetRectTransform().Stretch();
  statusText.GetRectTransform().SetOffsetMin({kit::Scale().padding, 0});
  view.status = statusText;
  // The grid starts hidden by hand because its canvas stands apart from the window. From the first
  // Refresh on, it follows songPanelShown together with the song panel.
  view.songGrid->SetActive(false);
}

}  // namespace Zentri::Editors
