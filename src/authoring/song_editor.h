// The song panel of the workout editor: one song's move cues on a beat grid of six rows, the
// strip above it with the waveform, the bar lines, the playhead and the marked range, playback
// of the song with its cues flying through the timeline, the keys that write cues at the
// playhead, copy, paste and delete of a marked range, and choreography written by difficulty.
// It edits the song of the workout in place; the workout editor saves the workout.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "authoring/song_editor_rules.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/render/texture.h"
#include "music/moves/move_action.h"

namespace Zentri {
class CuePerformer;
}

namespace Zentri::WorkoutEditor {

/// The six rows of the grid, top to bottom, with their titles.
struct ChannelRow {
  MusicActions::MoveChannel channel;
  const char* title;
};
inline constexpr ChannelRow kChannelRows[] = {
    {MusicActions::MoveChannel::Kordo_Front, "Front Hand"},
    {MusicActions::MoveChannel::Kordo_Back, "Back Hand"},
    {MusicActions::MoveChannel::Kordo_Front_Low, "Front Low"},
    {MusicActions::MoveChannel::Kordo_Back_Low, "Back Low"},
    {MusicActions::MoveChannel::Kordo_Center, "Center"},
    {MusicActions::MoveChannel::Kordo_Center_Low, "Center Low"},
};

/// The strip's colours, as the scene's theme gives them (RGBA, 0xRRGGBBAA).
struct StripColours {
  std::uint32_t background = 0x1a1a1cff;
  std::uint32_t pastEnd = 0x0d0d0eff;
  std::uint32_t marked = 0x3a2a20ff;
  std::uint32_t barLine = 0x4a4a50ff;
  std::uint32_t playhead = 0xffffffff;
  std::uint32_t wave = 0x8a8a90ff;
};

class SongEditor : public engine::Component {
 public:
  using SongDefinition = WorkoutDefinition::SongDefinition;
  using MoveType = MusicActions::MoveType;
  using MoveChannel = MusicActions::MoveChannel;

  static inline engine::Static<SongEditor*> instance{nullptr};
  /// Raised whenever the song's cues changed: the grid draws them again.
  static inline engine::Static<engine::Event<>> onCuesEdited;

  /// Seconds on the timeline's clock, the lead-in included.
  double playbackTime = 0;
  /// Seconds from the first beat; -1 without a mark.
  double markInPoint = -1;
  double markOutPoint = -1;
  MoveType currentMoveType = MoveType::Boxing_Jab;
  bool isPaused = false;
  bool initComplete = false;
  /// Where the grid and the strip are scrolled to, in track pixels from their left edge.
  double scrollPixels = 0;
  /// The strip: this many columns and rows, painted each frame.
  int stripWidth = 1024;
  int stripHeight = 72;
  StripColours stripColours;
  engine::Ref<engine::Texture> waveTexture;
  std::vector<MusicActions::MusicActionMoveCue> copyBuffer;
  /// While this is shown, the keys and the strip rest (the track form is open).
  engine::Ref<engine::GameObject> trackForm;
  /// The grid's visible width in pixels, for keeping the playhead in view while playing.
  double viewWidth = 1024;
  /// Raised when a song has been opened and its rows can be made.
  engine::Event<> onOpened;

  SongDefinition* Song() const { return songData_; }
  const SongTiming& Timing() const { return timing_; }
  double TotalTrackWidth() const { return timing_.beatsInSong * kPixelsPerBeat; }
  /// The widest the grid and strip scroll: the track and a margin after it.
  double ContentWidth() const { return TotalTrackWidth() + 500; }
  bool IsPlaying() const;
  /// The timeline's time of the song's first beat: the lead-in and the track's first-beat delay.
  /// The playhead, the keys and seeks count beats from here, so that they agree with the cues
  /// and the music of a track whose first beat is late or early.
  double FirstBeatTime() const;

  SongEditor();
  ~SongEditor() override;

  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void Update() override;

  /// Opens the editor on a song of the workout being edited.
  void EditSong(SongDefinition& song);
  /// Lets the song go: playback stops, marks and the strip are dropped.
  void Close();

  void OnPlay();
  void OnPause();
  void OnStop();
  void AutoPopulateEasy() { AutoPopulate(0); }
  void AutoPopulateMedium() { AutoPopulate(1); }
  void AutoPopulateHard() { AutoPopulate(2); }

  /// Sets (or with None deletes) the cue of one channel at one beat.
  void EditMoveAction(MoveChannel channel, float beatNumber, MoveType moveType);
  /// The same at the playhead's beat, then the playhead steps one beat on; None clears the
  /// beat in all six channels.
  void EditMoveAction2(MoveChannel channel, MoveType moveType);
  MoveType GetCueAtBeat(MoveChannel channel, float beatNumber) const;
  /// What clicking a cell does: the current move type, or none when the cell already holds it.
  void ClickCell(MoveChannel channel, float beatNumber);
  void Copy();
  void Paste();
  void Delete();

  /// Seconds from the first beat under a point `x` pixels from the strip's or grid's left edge.
  double ConvertClickToTime(double x) const;
  /// Moves the playhead (and a running or paused timeline) to the beat under `x`; with
  /// `extendMark` the range from the old playhead to there becomes the mark.
  void SeekTo(double x, bool extendMark = false);
  void MarkInOut(double inX, double outX);
  /// Re-times the cues and tells the grid.
  void UpdateViews();
  /// Paints the strip from the column caches and uploads it.
  void DrawWaveDisplay();
  /// After the track form saved: timing and waveform again, then the song reopens.
  void OnTrackDataUpdated();

  /// The same keys as a person presses, for one frame of input.
  void HandleKeys();

 private:
  void AutoPopulate(int difficulty);
  engine::Routine OpenSong();
  engine::Routine PlayFromPlayhead(double from);
  void RebuildColumnCaches(int scroll);
  float TrackBpm() const;
  float TrackDelay() const;

  SongDefinition* songData_ = nullptr;
  SongTiming timing_;
  std::vector<int> wavCache_;
  std::vector<std::uint32_t> wavColorCache_;
  double lastScrollPos_ = -1;
  std::size_t cachedBytes_ = 0;
  std::unique_ptr<CuePerformer> performer_;
  engine::RoutineId opening_ = 0;
};

}  // namespace Zentri::WorkoutEditor
