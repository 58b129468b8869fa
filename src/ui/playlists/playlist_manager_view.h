// The panel of the player's own classes: up to twenty playlists of songs for training on the
// left, the selected playlist's songs and actions on the right. The player makes, renames and
// deletes playlists, adds songs from the track picker or an audio file of their own from the
// file browser (which the playlist store then analyses), removes and shuffles songs, cycles the
// training intensity, and starts the playlist. The store keeps the playlists; the view only asks
// it and redraws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "content/workouts/playlist_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/sound/sound_effect_id.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Zentri::FileBrowser {
class FileBrowser;
}

namespace Zentri::Kordo {

namespace UI {
class TrackSelectView;
}
class PlayListSelectButton;
class TrackEntryView;

class PlaylistManagerView : public engine::Component {
 public:
  using Playlist = WorkoutDefinition::PlaylistManager::Playlist;
  using Track = std::shared_ptr<WorkoutDefinition::TrackDefinition>;
  static constexpr const char* kLocation = "PlaylistManagerView";
  /// The panel Play opens: the playlist's summary before the room is chosen.
  static constexpr const char* kPreparePanel = "Panel_TRAININGPREP";
  /// The rename keyboard's limit.
  static constexpr int kNameLimit = 9;

  static inline engine::Static<PlaylistManagerView*> instance{nullptr};

  engine::Ref<engine::GameObject> rightPanel;
  engine::Ref<engine::GameObject> leftPanel;
  /// The song list's side, and the two pickers that stand in its place while a song is chosen.
  engine::Ref<engine::GameObject> tracklistPanel;
  engine::Ref<engine::GameObject> fileSelectionPanel;
  engine::Ref<engine::GameObject> trackDataSelectionPanel;
  engine::Ref<UI::TrackSelectView> trackPicker;
  engine::Ref<FileBrowser::FileBrowser> fileBrowser;
  engine::Ref<engine::Button> newPlaylistButton;
  engine::Ref<engine::Button> editNameButton;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> addTrackButton;
  engine::Ref<engine::Button> addFileButton;
  engine::Ref<engine::Button> deleteButton;
  engine::Ref<engine::Button> shuffleButton;
  engine::Ref<engine::Button> difficultyButton;
  /// Covers Play while songs are being added, and says so.
  engine::Ref<engine::GameObject> playButtonBlocker;
  engine::Ref<engine::Text> difficultyText;
  engine::Ref<engine::Text> playlistTitle;
  /// Say why a list is empty.
  engine::Ref<engine::Text> noPlaylistsText;
  engine::Ref<engine::Text> noSongsText;
  SoundEffects::SoundEffectId addTrackSoundEffect = SoundEffects::SoundEffectId::Kordo_UIAddTrack;

  std::vector<engine::Ref<PlayListSelectButton>> playlistPageButtons;
  std::vector<engine::Ref<TrackEntryView>> pageButtons;
  /// The selected playlist's songs, each its library track or null when the track is gone.
  std::vector<Track> currentTracks;
  /// Raised with the list's length and the page to show.
  engine::Event<int, int> onPlaylistsListed;
  engine::Event<int, int> onSongsListed;

  Playlist Selected() const { return selected_; }
  void SelectPlaylist(const Playlist& playlist);
  void AddNewEntryClicked();
  void OnEditClicked();
  void OnEditNameComplete(const std::string& newName);
  void OnDeleteClicked();
  void DeleteSelectedPlaylist();
  /// Shows the track picker in the song list's place.
  void OnAddTrack();
  void AddTrackData(const Track& track);
  /// Shows the file browser, at the remembered folder or else the home folder.
  void OnAddFile();
  void AddTrack(const std::string& path);
  /// Back from either picker to the songs.
  void OnAddTrackBackButton();
  /// Removes the first song of the track `trackId`.
  void RemoveTrack(const std::string& trackId);
  void OnShuffleTracks();
  void OnDifficulty();
  /// Plays the selected playlist: it becomes the session's workout and its summary opens.
  void OnPlay();
  /// Redraws once the store, the library and the account are there.
  void UpdateView();
  void TrackAdditionComplete();
  /// Fill the rows of a page, from the item at `first`.
  void ShowPlaylistPage(int first);
  void ShowSongPage(int first);
  int PlaylistPage() const { return playlistPage_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine DelayedRefresh();
  engine::Routine ListenForFailures();
  /// Tells the player which song could not be added, and why.
  void OnTrackAdditionFailed(const std::string& file, const std::string& error);
  void RefreshPlaylists();
  void RefreshSongs();
  void ShowDifficulty();
  void ShowSongs();
  void ShowPicker(engine::GameObject* picker);
  void SetInteractable(engine::Button* button, bool usable);

  Playlist selected_;
  /// The rename waiting on the keyboard, which is given up when the panel is left.
  engine::ListenerId keyboardListener_ = 0;
  int playlistPage_ = 0;
  bool keepPage_ = false;
  bool gotoEnd_ = false;
};

/// One playlist of the list: its name and total length; the selected one stands out.
class PlayListSelectButton : public engine::Component {
 public:
  engine::Ref<engine::Text> playlistName;
  engine::Ref<engine::Text> playlistLength;
  engine::Ref<engine::Image> face;
  /// The face of the selected playlist's button and of the others; the scene sets them.
  glm::vec4 selectedColor{1};
  glm::vec4 deselectedColor{1};
  engine::Ref<PlaylistManagerView> managerView;
  PlaylistManagerView::Playlist trackedPlaylist;

  void Set(const PlaylistManagerView::Playlist& playlist, PlaylistManagerView& manager);
  void OnClick();
};

/// One song of the selected playlist, with the button that removes it. A song whose track is
/// no longer in the library says so and can still be removed.
class TrackEntryView : public engine::Component {
 public:
  std::string theSong;
  engine::Ref<engine::Text> trackName;
  engine::Ref<engine::Text> duration;
  engine::Ref<PlaylistManagerView> theManager;
  SoundEffects::SoundEffectId deleteTrackSoundEffect =
      SoundEffects::SoundEffectId::Kordo_UIDeleteTrack;

  void Set(const std::string& trackId, const PlaylistManagerView::Track& track,
           PlaylistManagerView& manager);
  void UpdateFileDuration(double secondsTotal);
  void OnTrackDelete();
};

}  // namespace Zentri::Kordo
