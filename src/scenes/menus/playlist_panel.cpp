/*
 * Builds the playlist menu from kit parts and leaves its behaviour to PlaylistManagerView,
 * TrackSelectView and FileBrowser. BuildPlaylistPanel creates the main view first, because the
 * builders for the left and right sides store references to their labels, rows and objects in it
 * and link clicks to it. Each list has a fixed set of row objects that are filled again for every
 * page. A view announces its item count through an event, the pager takes it and reports the page
 * it shows, and the view's show method is called with that. The song list, track picker and file
 * browser share the right column, and only the song list starts active.
 */
#include "scenes/menus/playlist_panel.h"

#include <array>
#include <string>
#include <vector>

#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "ui/files/duration_probe.h"
#include "ui/files/file_browser.h"
#include "ui/playlists/playlist_manager_view.h"
#include "ui/playlists/track_select_view.h"
#include "ui/training/music_analysis_progress_view.h"

namespace Kit {
namespace {

using Zentri::FileBrowser::DirectorySelect;
using Zentri::FileBrowser::FileBrowser;
using Zentri::FileBrowser::FileSelect;
using Zentri::Kordo::PlaylistManagerView;
using Zentri::Kordo::PlayListSelectButton;
using Zentri::Kordo::TrackEntryView;
using Zentri::Kordo::UI::TrackSelectButtonHandler;
using Zentri::Kordo::UI::TrackSelectView;
using Zentri::WorkoutDefinition::TrackGenre;

// These two widths also set the width of the whole panel in BuildPlaylistPanel, so widening a side
// widens the panel with it.
constexpr float kListWidth = 500;
constexpr float kSideWidth = 1240;
// The row counts are how many row objects get built, and so the most a list can show at once. No
// rows are added later here; longer lists are reached through the pager.
constexpr int kPlaylistRows = 7;
constexpr int kSongRows = 6;
constexpr int kPickerRows = 6;
constexpr int kBrowserRows = 6;
constexpr float kDurationWidth = 170;
constexpr float kListenWidth = 280;
// The order here is the order of the tabs in the track picker. None has a tab of its own, like the
// other genres.
constexpr std::array kGenres{TrackGenre::None, TrackGenre::Pop, TrackGenre::Rock,
                             TrackGenre::Electronic, TrackGenre::HipHop};

// Takes the first text found on or below the button. The result is dereferenced unchecked, so the
// button must have been built with a label.
engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject.GetComponentInChildren<engine::Text>();
}

// Finds the layout element or adds one, so repeated calls on a part edit the same element. That
// lets FixWidth, Stretch and the height settings be combined on one part without undoing each
// other.
engine::LayoutElement& Size(engine::Component& part) {
  auto* size = part.gameObject.GetComponent<engine::LayoutElement>();
  return size ? *size : part.gameObject.AddComponent<engine::LayoutElement>();
}

// With the minimum equal to the preferred width, the layout cannot squeeze the part when its
// neighbours have long texts.
void FixWidth(engine::Component& part, float width) {
  auto& size = Size(part);
  size.minWidth = size.preferredWidth = width;
}

// Gives the part a share of the width its row has left over. Parts stretched in the same row share
// it equally, while those with a fixed width keep theirs.
void Stretch(engine::Component& part) {
  Size(part).flexibleWidth = 1;
}

/// A player's file or song name on its button: a long one is set smaller, on two lines at most,
/// rather than running over the button and the length beside it.
void FitName(engine::Text& name) {
  auto& settings = name.EditSettings();
  // Wrapping has to be on for a second line to be used; without it, a long name could only shrink
  // or run on sideways.
  settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  settings.verticalOverflow = engine::VerticalWrapMode::Truncate;
  settings.bestFit = true;
  // The size the label has now becomes the upper limit, so fitting can only make a name smaller.
  // Call this after the label has its final font size.
  settings.maxSize = settings.fontSize;
  // The lower limit is a fifth below caption size: a caption of 30 would allow 24. A name that
  // does not fit even then is cut off by the truncation above.
  settings.minSize = Parts::T().FontSize(TextRole::Caption) * 0.8f;
}

/// The button across a row of songs or files, called `name`, with the name it shows fitted.
engine::Button& SongButton(const Panel& row, const std::string& text, const std::string& name) {
  auto& take = row.Button(text, Icon::Music);
  take.gameObject.name = name;
  // The name takes the width that the fixed length label, and a Listen button where there is one,
  // leave free.
  Stretch(take);
  FitName(LabelOf(take));
  return take;
}

/// A length beside its row, level with the row's buttons.
engine::Text& LengthLabel(const Panel& row) {
  auto& length = row.Label("", TextRole::Caption);
  length.SetAlignment(engine::TextAnchor::MiddleRight);
  // One width for every length keeps the figures in a straight column down the list, whatever the
  // name beside them.
  FixWidth(length, kDurationWidth);
  // The label is made as tall as a button, so its middle alignment puts the text on the same line
  // as the button's. Both calls to Size reach the same element.
  Size(length).minHeight = Size(length).preferredHeight = Parts::T().ControlHeight();
  return length;
}

// Does for a column what FixWidth does for a component. A Panel is not a component, so the layout
// element is looked up, or added, through its object.
void FixColumn(const Panel& column, float width) {
  auto& size = column.Object().GetComponent<engine::LayoutElement>()
                   ? *column.Object().GetComponent<engine::LayoutElement>()
                   : column.Object().AddComponent<engine::LayoutElement>();
  size.minWidth = size.preferredWidth = width;
}

// The key and English words are needed twice, once for the text the button is built with and once
// for Keep. Passing them through one helper stops the two pairs from drifting apart.
engine::Button& KeptButton(const Panel& row, const std::string& key, const std::string& english,
                           Icon icon, ButtonStyle style = ButtonStyle::Secondary) {
  return Keep(row.Button(Localised(key, english), icon, style), key, english);
}

/// Names `button` as the robot and the driver find it, and has it call `action` of the view.
engine::Button& Acts(engine::Button& button, const std::string& name, PlaylistManagerView& view,
                     void (PlaylistManagerView::*action)()) {
  button.gameObject.name = name;
  button.onClick.Add(view, action);
  return button;
}

// The label counterpart of KeptButton, with the same pair going to both calls.
engine::Text& KeptLabel(const Panel& at, const std::string& key, const std::string& english,
                        TextRole role) {
  return Keep(at.Label(Localised(key, english), role), key, english);
}

// Collects the objects the pager works on. It copies the list as it stands, so rows added
// afterwards are not included.
std::vector<engine::Ref<engine::GameObject>> Objects(const auto& rows) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const auto& row : rows) objects.emplace_back(row->gameObject);
  return objects;
}

/// The pager under a list of `rows`: it learns how many there are (and, for some lists, which page
/// to show) from `listed`, and the list shows the page it turns to through `show`.
template <class View, class... Listed>
Pager& RowPager(const Panel& list, const auto& rows, engine::Event<Listed...>& listed, View& view,
                void (View::*show)(int)) {
  auto& pager = list.Pager(Objects(rows));
  // The event's own parameters are handed on as they are, so an event with a count alone and one
  // with a count and a page both fit, as long as SetItemCount accepts them.
  listed.Add(pager, [&pager](Listed... count) { pager.SetItemCount(count...); });
  // The pager's number goes to the view unchanged. The member pointer is captured by value because
  // `show` ends with this call, while the view is captured by reference and is also the listener.
  pager.onPageShown.Add(view, [&view, show](int first) { (view.*show)(first); });
  return pager;
}

/// The playlists, a page at a time, and the button that makes a new one.
void PlaylistList(const Panel& side, PlaylistManagerView& view) {
  FixColumn(side, kListWidth);
  KeptLabel(side, "MYCLASSES_PLAYLISTS", "Your playlists", TextRole::Headline);
  const auto& theme = Theme::Current();
  auto list = side.Column("Playlists");
  FixColumn(list, kListWidth);
  for (int i = 0; i < kPlaylistRows; ++i) {
    auto line = list.Row("Playlist " + std::to_string(i + 1));
    // The component sits on the line's own object, which is also what the pager receives. The
    // button and the length are its children, so they belong to the row as a whole.
    auto& row = line.Add<PlayListSelectButton>();
    auto& button = line.Button("playlist", Icon::Music);
    button.gameObject.name = "Playlist " + std::to_string(i + 1);
    Stretch(button);
    row.playlistName = LabelOf(button);
    // The row gets the button's face as an image so it can be coloured for selected and
    // deselected. The target graphic must have an Image on its object, since neither step is
    // checked.
    row.face = *button.targetGraphic.Get()->gameObject.GetComponent<engine::Image>();
    row.selectedColor = theme.palette.accent;
    row.deselectedColor = theme.palette.raised;
    row.playlistLength = LengthLabel(line);
    button.onClick.Add(row, &PlayListSelectButton::OnClick);
    view.playlistPageButtons.emplace_back(row);
  }
  view.noPlaylistsText = side.EmptyMessage("");
  // Has to follow the loop, because RowPager reads the filled row list at once. Called earlier, it
  // would get a pager with no rows.
  auto& pager = RowPager(side, view.playlistPageButtons, view.onPlaylistsListed, view,
                         &PlaylistManagerView::ShowPlaylistPage);
  pager.gameObject.name = "PlaylistPager";
  pager.hideWhenEmpty = true;
  auto& create = Acts(KeptButton(side, "MYCLASSES_NEW_PLAYLIST", "New playlist", Icon::Next),
                      "NewPlaylistButton", view, &PlaylistManagerView::AddNewEntryClicked);
  view.newPlaylistButton = create;
}

/// The selected playlist's songs with their actions.
void SongList(const Panel& side, PlaylistManagerView& view) {
  auto head = side.Row("Playlist");
  auto& title = head.Label("", TextRole::Headline);
  // The title takes the spare width, which pushes Rename and Delete to the right end of the row.
  Stretch(title);
  view.playlistTitle = title;
  auto& rename = Acts(KeptButton(head, "MYCLASSES_RENAME", "Rename", Icon::Person), "RenameButton",
                      view, &PlaylistManagerView::OnEditClicked);
  view.editNameButton = rename;
  auto& remove = Acts(KeptButton(head, "MYCLASSES_DELETE", "Delete", Icon::Close), "DeleteButton",
                      view, &PlaylistManagerView::OnDeleteClicked);
  view.deleteButton = remove;

  auto songs = side.Column("Songs");
  for (int i = 0; i < kSongRows; ++i) {
    auto row = songs.Row("Song " + std::to_string(i + 1));
    auto& entry = row.Add<TrackEntryView>();
    auto& name = row.Label("", TextRole::Body);
    Stretch(name);
    entry.trackName = name;
    entry.duration = LengthLabel(row);
    auto& drop = row.Button("", Icon::Close);
    drop.gameObject.name = "RemoveSong " + std::to_string(i + 1);
    // The click goes to the row's own entry rather than to the view, so no index is passed and the
    // button stays right when another page fills the row.
    drop.onClick.Add(entry, &TrackEntryView::OnTrackDelete);
    view.pageButtons.emplace_back(entry);
  }
  view.noSongsText = side.EmptyMessage("");
  auto& pager = RowPager(side, view.pageButtons, view.onSongsListed, view,
                         &PlaylistManagerView::ShowSongPage);
  pager.gameObject.name = "SongPager";
  pager.hideWhenEmpty = true;

  auto add = side.Row("Add");
  auto& library = Acts(KeptButton(add, "MYCLASSES_ADD_LIBRARY", "Add a song", Icon::Music),
                       "AddTrackButton", view, &PlaylistManagerView::OnAddTrack);
  view.addTrackButton = library;
  auto& file = Acts(KeptButton(add, "MYCLASSES_ADD_FILE", "Add my music", Icon::Next),
                    "AddFileButton", view, &PlaylistManagerView::OnAddFile);
  view.addFileButton = file;
  // Equal shares of the row for both ways of adding music, whatever the length of their words.
  for (auto* button : {&library, &file}) Stretch(*button);

  // How the songs play: their order and the intensity, beside the way in. Two adding buttons
  // alone on their row keep room for the longer languages' words.
  auto start = side.Row("Start");
  auto& caption = KeptLabel(start, "MYCLASSES_INTENSITY", "Intensity", TextRole::Caption);
  caption.SetAlignment(engine::TextAnchor::MiddleLeft);
  Size(caption).minHeight = Size(caption).preferredHeight = Parts::T().ControlHeight();
  // No key is kept for this text, unlike its neighbours'. The view is handed the label below and
  // so can change the words along with the intensity.
  auto& intensity = start.Button("Easy", Icon::Flame);
  intensity.gameObject.name = "IntensityButton";
  intensity.onClick.Add(view, &PlaylistManagerView::OnDifficulty);
  view.difficultyButton = intensity;
  view.difficultyText = LabelOf(intensity);
  auto& shuffle = Acts(KeptButton(start, "MYCLASSES_SHUFFLE", "Shuffle", Icon::Ring),
                       "ShuffleButton", view, &PlaylistManagerView::OnShuffleTracks);
  view.shuffleButton = shuffle;
  auto& play = KeptButton(start, "MYCLASSES_PLAY", "Train", Icon::Play, ButtonStyle::Primary);
  play.gameObject.name = "TrainingMusicPickedButton";
  Stretch(play);
  play.onClick.Add(view, &PlaylistManagerView::OnPlay);
  view.playButton = play;
  // While songs are added: which one is being analysed, how far it has come.
  auto busy = side.Column("StartBlocker");
  // Added to the column itself, so the progress view is switched on and off together with the
  // parts it fills.
  auto& progress = busy.Add<Zentri::Kordo::UI::MusicAnalysisProgressView>();
  KeptLabel(busy, "MYCLASSES_ANALYSING", "Analysing your music...", TextRole::Caption);
  progress._slider = busy.ProgressBar(0);
  auto line = busy.Row("Step");
  auto& step = line.Label("", TextRole::Caption);
  step.SetAlignment(engine::TextAnchor::MiddleLeft);
  Stretch(step);
  Size(step).minHeight = Size(step).preferredHeight = Parts::T().ControlHeight();
  progress._infoLabel = step;
  // Borrowed from the song rows for its fixed width: the step text beside it does not shift as the
  // figure grows from "0%" to "100%".
  auto& percent = LengthLabel(line);
  percent.SetText("0%");
  progress._valueLabel = percent;
  // Hidden from the start. The view receives the object next, which lets it show the block when
  // needed.
  busy.Object().SetActive(false);
  view.playButtonBlocker = busy.Object();
}

/// The library's songs by genre, each to listen to or to take.
void TrackPicker(const Panel& side, PlaylistManagerView& view) {
  // Lives on the picker's own object, so it goes inactive with that panel. The rows and tabs below
  // talk to this component; only Back goes to the playlist view.
  auto& picker = side.Add<TrackSelectView>();
  view.trackPicker = picker;
  KeptLabel(side, "MYCLASSES_PICK_SONG", "Choose a song", TextRole::Headline);
  auto genres = side.Row("Genres");
  for (const auto genre : kGenres) {
    auto& tab = genres.Button(TrackSelectView::GetGenreLocalisedString(genre));
    // Named by the genre's number, not its word, so the name is the same in every language.
    tab.gameObject.name = "Genre " + std::to_string(static_cast<int>(genre));
    Stretch(tab);
    tab.onClick.Add(picker, [&picker, genre] { picker.ChangeFilter(genre); });
    // The event handler keeps a checked reference instead of a plain one, so a notification that
    // comes after the button is gone does nothing.
    engine::Ref<engine::Button> shown(tab);
    // Every tab listens to the same event and compares the shown genre with its own. When Rock is
    // shown, the Rock tab turns accent and the other four turn raised, so no tab has to remember
    // the previous choice.
    picker.onGenreShown.Add(tab, [shown, genre](TrackGenre current) {
      if (auto* button = shown.Get()) {
        const auto& theme = Theme::Current();
        if (auto* face = button->targetGraphic.Get()) {
          face->SetColor(current == genre ? theme.palette.accent : theme.palette.raised);
        }
        // The tints change with the face, so hover and press colours suit the new background.
        button->colors = current == genre ? theme.PrimaryTints() : theme.SecondaryTints();
      }
    });
  }
  auto list = side.Column("Tracks");
  for (int i = 0; i < kPickerRows; ++i) {
    auto row = list.Row("Track " + std::to_string(i + 1));
    auto& handler = row.Add<TrackSelectButtonHandler>();
    auto& take = SongButton(row, "song", "PickTrack " + std::to_string(i + 1));
    handler.fileName = LabelOf(take);
    take.onClick.Add(handler, &TrackSelectButtonHandler::OnClick);
    handler.duration = LengthLabel(row);
    auto& listen = row.Button("Listen", Icon::Play);
    // A fixed width keeps the column in place when the handler, which holds this label, changes
    // its words.
    FixWidth(listen, kListenWidth);
    listen.gameObject.name = "Preview " + std::to_string(i + 1);
    handler.previewLabel = LabelOf(listen);
    listen.onClick.Add(handler, &TrackSelectButtonHandler::OnPreview);
    picker.pageButtons.emplace_back(handler);
  }
  picker.emptyText = side.EmptyMessage("");
  RowPager(side, picker.pageButtons, picker.onListChanged, picker, &TrackSelectView::SetPage);
  // The file browser's Back calls the same method, so that method has to work from either panel.
  KeptButton(side, "GENERIC_BACK", "Back", Icon::Back)
      .onClick.Add(view, &PlaylistManagerView::OnAddTrackBackButton);
}

/// The player's folders and their music files.
void FileBrowserPanel(const Panel& side, PlaylistManagerView& view) {
  auto& browser = side.Add<FileBrowser>();
  view.fileBrowser = browser;
  KeptLabel(side, "MYCLASSES_PICK_FILE", "Choose a music file", TextRole::Headline);
  auto& path = side.Label("", TextRole::Caption);
  browser.pathName = path;
  auto lists = side.Row("Lists");
  auto folders = lists.Column("Folders");
  // The folders take 420 of the column's 1240, leaving 820 for the files, less the gap between the
  // two.
  FixColumn(folders, 420);
  for (int i = 0; i < kBrowserRows; ++i) {
    auto& button = folders.Button("folder", Icon::Next);
    button.gameObject.name = "Folder " + std::to_string(i + 1);
    // This component goes on the button because a folder row has nothing else in it. A file row
    // also carries a length, so there the component is on the row.
    auto& row = button.gameObject.AddComponent<DirectorySelect>();
    row.label = LabelOf(button);
    FitName(LabelOf(button));
    button.onClick.Add(row, &DirectorySelect::Select);
    browser.folderRows.emplace_back(row);
  }
  // Folders and files each have their own pager, so turning a page in one list leaves the other
  // where it is.
  RowPager(folders, browser.folderRows, browser.onFoldersListed, browser,
           &FileBrowser::ShowFolderPage);

  auto files = lists.Column("Files");
  // Stretch wants a component, and the new layout element serves as one: Size looks on the same
  // object and finds an element there to set.
  Stretch(files.Object().AddComponent<engine::LayoutElement>());
  for (int i = 0; i < kBrowserRows; ++i) {
    auto row = files.Row("File " + std::to_string(i + 1));
    auto& file = row.Add<FileSelect>();
    auto& take = SongButton(row, "file", "PickFile " + std::to_string(i + 1));
    file.trackName = LabelOf(take);
    take.onClick.Add(file, &FileSelect::Select);
    file.duration = LengthLabel(row);
    browser.fileRows.emplace_back(file);
  }
  browser.emptyFiles = files.EmptyMessage("");
  RowPager(files, browser.fileRows, browser.onFilesListed, browser, &FileBrowser::ShowFilePage);
  KeptButton(side, "GENERIC_BACK", "Back", Icon::Back)
      .onClick.Add(view, &PlaylistManagerView::OnAddTrackBackButton);
}

}  // namespace

engine::GameObject& BuildPlaylistPanel(engine::Transform* menu) {
  const auto& theme = Theme::Current();
  // Both sides, one gap between them and the padding at either edge. With a gap of 20 and padding
  // of 30 that would be 500 + 1240 + 20 + 60 = 1820.
  const float width =
      kListWidth + kSideWidth + theme.spacing.normal + 2 * theme.spacing.panelPadding;
  auto panel = Panel::Create(kPlaylistPanel, {width, 0},
                             Localised("MYCLASSES_TITLE", "Train to your music"), menu);
  KeepTitle(panel, "MYCLASSES_TITLE", "Train to your music");
  // Must come before the sides, whose builders all write into it. It is on the panel's own object,
  // so it stays active while the panels on the right are swapped.
  auto& view = panel.Add<PlaylistManagerView>();

  auto sides = panel.Row("Sides");
  auto left = sides.Column("LeftPanel");
  view.leftPanel = left.Object();
  PlaylistList(left, view);

  auto right = sides.Column("RightPanel");
  FixColumn(right, kSideWidth);
  view.rightPanel = right.Object();
  auto songs = right.Column("TrackList");
  view.tracklistPanel = songs.Object();
  SongList(songs, view);
  auto picker = right.Column("TrackPicker");
  view.trackDataSelectionPanel = picker.Object();
  TrackPicker(picker, view);
  auto files = right.Column("FileBrowser");
  view.fileSelectionPanel = files.Object();
  FileBrowserPanel(files, view);
  // Both are switched off only after they are fully built, leaving the song list as the one
  // visible on the right. The view holds all three objects and can swap them.
  picker.Object().SetActive(false);
  files.Object().SetActive(false);

  auto footer = panel.Row("Footer");
  // The menu switch is looked up at each press, not when the panel is built, so it may be created
  // later. With none present, the press does nothing.
  KeptButton(footer, "GENERIC_BACK", "Back", Icon::Back).onClick.Add(view, [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
  });
  return panel.Object();
}

}  // namespace Kit
