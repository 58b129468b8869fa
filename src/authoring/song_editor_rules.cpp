/*
 * Turns tempos, playhead times, clicks and typed text into the beats and numbers a song editor
 * works with, keeping no state between calls. TimingOf refuses an unusable tempo or length and
 * yields the SongTiming that ClickToTime reads. The beat functions divide by the seconds per beat
 * unchecked, so it must be above 0. A BeatRange from MarkedBeats then selects the cues to copy or
 * delete.
 */
#include "authoring/song_editor_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zentri::WorkoutEditor {

using MusicActions::MusicActionList;
using MusicActions::MusicActionMoveCue;

std::optional<SongTiming> TimingOf(float bpm, float duration) {
  if (!std::isfinite(bpm) || bpm <= 0 || !std::isfinite(duration) || duration < 0) {
    return std::nullopt;
  }
  SongTiming timing;
  timing.secondsPerBeat = 60.0 / bpm;
  // Halves go to the even neighbour: 122.5 beats are 122, 123.5 are 124.
  timing.beatsInSong = std::nearbyint(duration / timing.secondsPerBeat);
  // Rebuilt from the rounded count, so it can differ from the given duration: 61.3 s at 120 bpm
  // are 122.6 beats, kept as 123 beats and 61.5 s.
  timing.songDuration = timing.secondsPerBeat * timing.beatsInSong;
  return timing;
}

double ClickToTime(double x, const SongTiming& timing) {
  const double trackWidth = timing.beatsInSong * kPixelsPerBeat;
  if (trackWidth <= 0) return 0;
  // At 120 bpm and 10 beats, x = 100 lies 86 pixels past beat 0, which is beat 2.05, floored to 2,
  // so 1.0 s. Nothing is clamped: a point left of beat 0 gives a negative time.
  const double shifted = x - kPixelAlignmentOffset;
  const double beat =
      std::floor((timing.songDuration / trackWidth) * shifted / timing.secondsPerBeat);
  return beat * timing.secondsPerBeat;
}

int KeyBeat(double playbackTime, double travelTime, double secondsPerBeat) {
  // The max holds the beat at 0 during the lead-in.
  const double from = std::max(playbackTime, travelTime) - travelTime;
  return static_cast<int>(from / secondsPerBeat);
}

int PasteBeat(double playbackTime, double travelTime, double secondsPerBeat) {
  // Adding 0.5 before the floor picks the nearest beat: 6.6 beats give 7 here, while KeyBeat cuts
  // them to 6.
  return static_cast<int>(std::floor((playbackTime - travelTime) / secondsPerBeat + 0.5));
}

std::optional<BeatRange> MarkedBeats(double markInPoint, double markOutPoint,
                                     double secondsPerBeat) {
  if (markInPoint == -1) return std::nullopt;
  return BeatRange{static_cast<int>(markInPoint / secondsPerBeat),
                   static_cast<int>(markOutPoint / secondsPerBeat)};
}

std::vector<MusicActionMoveCue> CopyCues(const MusicActionList& list, BeatRange range) {
  std::vector<MusicActionMoveCue> copies;
  for (const auto& action : list) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
    if (cue && range.Holds(cue->beatNumber)) {
      copies.emplace_back(cue->moveAction, cue->beatNumber, 0.0);
    }
  }
  if (!copies.empty()) {
    // Read out before the loop, which sets the front copy to 0 first: beats 8, 10, 13 become 0, 2,
    // 5.
    const float first = copies.front().beatNumber;
    for (auto& copy : copies) copy.beatNumber -= first;
  }
  return copies;
}

int DeleteCues(MusicActionList& list, BeatRange range) {
  const auto before = list.size();
  std::erase_if(list, [range](const auto& action) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
    return cue && range.Holds(cue->beatNumber);
  });
  return static_cast<int>(before - list.size());
}

namespace {

std::optional<float> Number(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  text = text.substr(first, last - first + 1);
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end refuses "120x"; from_chars also reads "inf" and "nan", hence the
  // finite check.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<float> ParseTempo(std::string_view text) {
  const auto value = Number(text);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<float> ParseDelay(std::string_view text) {
  return Number(text);
}

}  // namespace Zentri::WorkoutEditor
