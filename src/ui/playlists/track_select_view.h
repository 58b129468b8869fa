// The track picker: the songs that come with the game, its packages and the editors, sorted by
// title, a page at a time, narrowed to one genre if the player likes. A row can be previewed on
// the picker's own source (the lobby music waits meanwhile) and chosen, which raises
// onTrackSelected for whoever asked: the playlist editor adds it to the playlist.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}
namespace Zentri::SoundEffects {
class LockerRoomMusicPlayer;
}

namespace Zentri::Kordo::UI {

class TrackSelectButtonHandler;
using Track = std::shared_ptr<WorkoutDefinition::TrackDefinition>;

class TrackSelectView : public engine::Component {
 public:
  static constexpr const char* kLocation = "TrackSelectBiew";

  engine::Event<const Track&> onTrackSelected;
  engine::Ref<engine::AudioSource> previewAudioSource;
  Track previewTrack;
  bool waitingForPreview = false;
  engine::Ref<SoundEffects::LockerRoomMusicPlayer> lockerRoomMusic;
  /// Every library track, sorted by title.
  std::vector<Track> trackList;
  WorkoutDefinition::TrackGenre currentGenre = WorkoutDefinition::TrackGenre::None;
  /// The tracks the filter lets through, in trackList's order.
  std::vector<Track> genreTrackList;
  std::vector<engine::Ref<TrackSelectButtonHandler>> pageButtons;
  /// Says why the list is empty.
  engine::Ref<engine::Text> emptyText;
  /// Raised with the filtered list's length; the pager starts again on its first page.
  engine::Event<int> onListChanged;
  /// Raised with the genre shown, so its button can stand out.
  engine::Event<WorkoutDefinition::TrackGenre> onGenreShown;

  /// Raises onTrackSelected and stops the preview.
  void OnTrackSelect(const Track& track);
  /// Starts the preview of `track`; the same track again stops it, another one switches to it.
  void PreviewTrack(const Track& track);
  /// Stops the preview, frees its audio and gives the lobby its music back.
  void StopPreviewTrack();
  void ChangeFilter(WorkoutDefinition::TrackGenre genre);
  /// Reads the library again, all genres, first page.
  void Repopulate();
  /// Fills the rows of the page that starts at item `first`.
  void SetPage(int first);
  static std::string GetGenreLocalisedString(WorkoutDefinition::TrackGenre genre);
  bool Loaded() const { return loaded_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForLibrary();
  engine::Routine WaitAndPlay(Track track);
  void Play(const Track& track);
  void ApplyFilter();

  bool loaded_ = false;
  bool mutedMusic_ = false;
};

/// One row of the picker: the title and length, a preview button and the row's own press.
class TrackSelectButtonHandler : public engine::Component {
 public:
  engine::Ref<engine::Text> fileName;
  engine::Ref<engine::Text> duration;
  /// Shows whether this row's track is the one previewing.
  engine::Ref<engine::Text> previewLabel;
  Track trackData;
  engine::Ref<TrackSelectView> view;

  void Set(const Track& track, TrackSelectView& browser);
  void OnClick();
  void OnPreview();
};

/// The tempo label: the whole beats per minute and " BPM".
class BpmView : public engine::Component {
 public:
  engine::Ref<engine::Text> _bpmLabel;

  void Awake() override;
  void Set(float bpm);
  static std::string BpmToText(float bpm);

 private:
  bool told_ = false;
};

}  // namespace Zentri::Kordo::UI
