// The arithmetic of the song editor, free of any scene: how a song's tempo and length become
// beats and pixels, which beat the playhead or a click stands on, which cues a marked range
// holds, and what the track form accepts as a tempo or a delay.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "music/actions/music_action.h"

namespace Zentri::WorkoutEditor {

/// Width of one beat on the grid and the strip, a whole and a half cell.
inline constexpr int kPixelsPerBeat = 42;
/// The grid's and the strip's beat 0 stands this far in from their left edge.
inline constexpr int kPixelAlignmentOffset = 14;
/// A release further than this from its press, in pixels, marks a range instead of seeking.
inline constexpr float kDragPixels = 10;

/// A song's length in the editor's terms.
struct SongTiming {
  double secondsPerBeat = 0;
  /// Whole beats: the track's duration over the beat, rounded, halves to the even one.
  double beatsInSong = 0;
  /// secondsPerBeat x beatsInSong.
  double songDuration = 0;
};

/// None for a tempo that is not a positive finite number.
std::optional<SongTiming> TimingOf(float bpm, float duration);

/// Seconds from the first beat that a point on the strip or the grid stands for: the start of
/// the beat under it. `x` is measured in track pixels from the left edge of the scrolled
/// content, alignment offset included.
double ClickToTime(double x, const SongTiming& timing);

/// The beat a key press writes at: the whole beat the playhead has reached after the lead-in.
int KeyBeat(double playbackTime, double travelTime, double secondsPerBeat);
/// The beat a paste starts on: the nearest whole beat to the playhead.
int PasteBeat(double playbackTime, double travelTime, double secondsPerBeat);

/// The whole beats from the mark-in to the mark-out point, both included; none without a mark.
struct BeatRange {
  int in = 0;
  int out = 0;
  bool Holds(float beat) const { return in <= beat && beat <= out; }
};
std::optional<BeatRange> MarkedBeats(double markInPoint, double markOutPoint,
                                     double secondsPerBeat);

/// Copies of the move cues in `range`, in list order, their beats counted from the first copy.
std::vector<MusicActions::MusicActionMoveCue> CopyCues(const MusicActions::MusicActionList& list,
                                                       BeatRange range);
/// Removes the move cues in `range`; returns how many went.
int DeleteCues(MusicActions::MusicActionList& list, BeatRange range);

/// Whether a release at `upX` after a press at `downX` marks a range.
inline bool IsDrag(float downX, float upX) {
  return (upX > downX ? upX - downX : downX - upX) > kDragPixels;
}

/// The track form's numbers: a tempo is a positive finite number, a delay a finite one. Blanks
/// around the number are allowed, anything else is refused.
std::optional<float> ParseTempo(std::string_view text);
std::optional<float> ParseDelay(std::string_view text);

}  // namespace Zentri::WorkoutEditor
