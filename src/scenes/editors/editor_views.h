// What the editors' window shows of the editors' models: the workout panel (header fields,
// song rows, the workout list, the song pickers) and the song panel (title, time, playback,
// move toggles, the scrollbar, the view of the gym). The models decide; these only show and
// hand clicks on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
class Texture;
class Toggle;
}  // namespace engine

namespace Kit {
class Pager;
}
namespace Zentri::FileBrowser {
class FileBrowser;
}
namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}
namespace Zentri::WorkoutEditor {
class SongEditor;
class WorkoutEditor;
class TrackDataEditor;
}  // namespace Zentri::WorkoutEditor

namespace Zentri::Editors {

/// A text in the player's language, the English one when there is no table.
std::string Say(const std::string& key, const std::string& english);

class WorkoutEditorView : public engine::Component {
 public:
  engine::Ref<WorkoutEditor::WorkoutEditor> editor;
  engine::Ref<engine::GameObject> workoutPanel;
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> noWorkout;
  engine::Ref<engine::GameObject> playlistPanel;
  engine::Ref<engine::GameObject> addTracksPanel;
  engine::Ref<engine::GameObject> songPanel;
  /// The song panel's own canvas with the grid and the strip.
  engine::Ref<engine::GameObject> songGrid;
  /// The workouts of the editor folder, a list row each.
  engine::Ref<engine::GameObject> workoutList;
  engine::Ref<engine::GameObject> songList;
  engine::Ref<engine::Text> workoutsEmpty;
  engine::Ref<engine::Text> songsEmpty;
  engine::Ref<engine::Text> status;
  engine::Ref<engine::Text> workoutTitle;
  std::vector<engine::Ref<engine::InputField>> fields;
  std::vector<engine::Ref<engine::Button>> needsWorkout;
  std::vector<engine::Ref<engine::Button>> idleOnly;

  void Start() override;
  void OnDestroy() override;
  void Refresh();

 private:
  void FieldChanged();
  engine::ListenerId localeListener_ = 0;
  std::vector<engine::Ref<engine::GameObject>> rows_;
};

/// The two ways to add a song: the library's tracks and the player's files, a page of the
/// kit's pager at a time.
class AddTracksView : public engine::Component {
 public:
  static constexpr int kRows = 12;
  engine::Ref<WorkoutEditor::WorkoutEditor> editor;
  engine::Ref<FileBrowser::FileBrowser> fileBrowser;
  engine::Ref<Kit::Pager> pager;
  /// The pager's pre-made rows: a button for the song and one that opens the track form on
  /// it, shown for the editor's own tracks.
  std::vector<engine::Ref<engine::Button>> rows;
  std::vector<engine::Ref<engine::Button>> editButtons;
  engine::Ref<WorkoutEditor::TrackDataEditor> trackForm;
  engine::Ref<engine::Text> pathLabel;
  engine::Ref<engine::Text> emptyLabel;
  engine::Ref<engine::Toggle> libraryTab;
  bool showingFiles = false;

  void Start() override;
  void Open(bool files);
  void Close();
  /// Lists what the picker shows now; `keepPage` stays on the page shown, where it still is.
  void Show(bool keepPage = false);
  /// A library still loading when the picker opened is listed again once it has loaded.
  void Update() override;
  /// What the `row`th row of the page shown stands for is picked.
  void Pick(int row);
  /// The track form opens on the `row`th row's track; a save lists the tracks again.
  void EditTrack(int row);
  /// Fills the rows of the page the pager shows, from the `first` item on.
  void Fill(int first);
  void OnDestroy() override;

 private:
  struct Entry {
    std::string text;
    std::string detail;
    std::function<void()> pick;
    std::shared_ptr<WorkoutDefinition::TrackDefinition> editable;
  };
  std::vector<Entry> entries_;
  int first_ = 0;
  bool listedWholeLibrary_ = false;
  engine::ListenerId localeListener_ = 0;
};

class SongPanelView : public engine::Component {
 public:
  engine::Ref<WorkoutEditor::SongEditor> songs;
  engine::Ref<WorkoutEditor::TrackDataEditor> trackForm;
  engine::Ref<engine::Text> trackName;
  engine::Ref<engine::Text> timeCode;
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> editTrackButton;
  engine::Ref<engine::Slider> scrollbar;
  engine::Ref<engine::Image> strip;
  engine::Ref<engine::Image> preview;

  void Start() override;
  void Update() override;
  void EditTrackData();

 private:
  engine::Routine ShowTheGym();
  bool settingScroll_ = false;
};

}  // namespace Zentri::Editors
