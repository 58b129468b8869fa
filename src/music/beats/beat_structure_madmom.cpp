/*
 * Chains three tool runs through callbacks, each step starting the next tool once its own results
 * are stored. Tracker beats serve only to find the bars; after the bars are repaired, the beats
 * are made anew from them, and energies and segments attach to that second list. A failure ends
 * the chain through Fail, and only the last step marks the structure as built.
 */
#include "music/beats/beat_structure_madmom.h"

#include <utility>

#include "platform/log/log.h"

namespace Zentri {

BeatStructureMadmom::BeatStructureMadmom(SongToAnalyse userSong, BeatTrackerRunner& madmomProcess,
                                         VampRunner& vampProcessSegments,
                                         VampRunner& vampProcessEnergies,
                                         std::function<void(const std::string&)> onErrorAction)
    : _userSong(std::move(userSong)),
      _madmomProcess(&madmomProcess),
      _vampProcessSegments(&vampProcessSegments),
      _vampProcessEnergies(&vampProcessEnergies),
      _onErrorAction(std::move(onErrorAction)) {}

void BeatStructureMadmom::Fail(const std::string& message) {
  if (_onErrorAction) {
    _onErrorAction(message);
  } else {
    platform::Log::Error("{}", message);
  }
}

void BeatStructureMadmom::Build() {
  // A default-constructed structure has no runners.
  if (!_madmomProcess) {
    Fail("This beat structure was read from a file and has no song to analyse");
    return;
  }
  // The callbacks hold a plain this, so the structure must stay alive and in place until the last
  // tool has reported.
  _madmomProcess->Apply(
      _userSong, {0.0f, 0.7f}, [this](const ToolLines& lines) { OnBeatsTracked(lines); },
      [this](const std::string& message) { Fail(message); });
}

void BeatStructureMadmom::OnBeatsTracked(std::span<const std::string> lines) {
  _beatList.CreateFromLines(lines);
  if (_beatList._beats.empty()) {
    Fail("The beat tracker found no beats in " + _userSong.sourceFileName);
    return;
  }
  _barList.CreateFromBeats(_beatList._beats);
  _barList.RemoveDeviants(2);
  if (_barList._bars.empty()) {
    Fail("The beat tracker found no bars of a steady length in " + _userSong.sourceFileName);
    return;
  }
  // Runs after the deviants are gone, so their places are refilled with bars of the median length.
  _barList.FillEmptyRegions(8, _userSong.lengthSeconds);
  // The first bar's tempo decides for the whole track, and the change is made once: 200 bpm
  // becomes 100, and 80 becomes 160.
  const float firstBpm = _barList._bars.front().Bpm();
  if (firstBpm > MAX_SPEED_BPM) {
    _barList.HalfSpeed();
  } else if (firstBpm < MIN_SPEED_BPM) {
    _barList.DoubleSpeed();
  }
  _beatList.CreateFromBars(_barList);
  AverageBpm = _beatList.AverageBpm;

  // The steps can be called directly on a structure without runners; each then does its own work
  // and starts no further tool.
  if (!_vampProcessEnergies) return;
  _vampProcessEnergies->Apply(
      kEnergyPlugin, _userSong.filePath, {0.7f, 0.85f},
      [this](const ToolLines& result) { OnEnergiesTracked(result); },
      [this](const std::string& message) { Fail(message); });
}

void BeatStructureMadmom::OnEnergiesTracked(std::span<const std::string> lines) {
  _beatList.UpdateEnergiesFromLines(lines);
  // Beats must have their magnitudes first, because the bar energies are summed from them.
  _barList.UpdateEnergies(_beatList._beats);
  if (!_vampProcessSegments) return;
  _vampProcessSegments->Apply(
      kSegmenterPlugin, _userSong.filePath, {0.85f, 0.95f},
      [this](const ToolLines& result) { OnSegmentsTracked(result); },
      [this](const std::string& message) { Fail(message); });
}

void BeatStructureMadmom::OnSegmentsTracked(std::span<const std::string> lines) {
  _segmentList = SegmentList(lines, _beatList._beats, _barList);
  if (_segmentList._segments.empty()) {
    Fail("The segmenter found no segments in " + _userSong.sourceFileName);
    return;
  }
  platform::Log::Info("{}", _segmentList.ToString());
  for (const auto& segment : _segmentList._segments) {
    for (int i = 0; i < segment._numBeats; ++i) {
      const int at = segment._startBeatIndex + i;
      // Guards against a segment whose beat range reaches outside the list.
      if (at >= 0 && at < static_cast<int>(_beatList._beats.size())) {
        // Each beat gets its own copy of the segment, so later changes to the segment list don't
        // reach the beats.
        _beatList._beats[static_cast<std::size_t>(at)]._segment = segment;
      }
    }
  }
  OnBuildComplete();
}

}  // namespace Zentri
