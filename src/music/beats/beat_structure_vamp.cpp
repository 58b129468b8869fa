/*
 * Runs two Vamp tools in turn on the same music file and merges their text output into one beat
 * list. Build starts the tempo tracker; its callback stores the lines and starts the segmenter,
 * whose callback hands both sets to OnTrackingComplete. A tool error is logged and the chain goes
 * no further.
 */
#include "music/beats/beat_structure_vamp.h"

#include <utility>

#include "core/tools/format.h"
#include "music/beats/beat_list.h"
#include "platform/log/log.h"

namespace Zentri {

BeatStructureVamp::BeatStructureVamp(std::filesystem::path musicPath, VampRunner& vampProcessBeats,
                                     VampRunner& vampProcessSegments)
    : _musicPath(std::move(musicPath)),
      _vampProcessBeats(&vampProcessBeats),
      _vampProcessSegments(&vampProcessSegments) {}

void BeatStructureVamp::OnError(const std::string& message) {
  platform::Log::Error("{}", message);
}

void BeatStructureVamp::Build() {
  _vampProcessBeats->Apply(
      kTempoTrackerPlugin, _musicPath, {0.0f, 0.3f},
      [this](const ToolLines& lines) {
        // Kept in a member because the segmenter's callback needs these lines later.
        _beatLines = lines;
        BuildSegments();
      },
      &BeatStructureVamp::OnError);
}

void BeatStructureVamp::BuildSegments() {
  _vampProcessSegments->Apply(
      kSegmenterPlugin, _musicPath, {0.3f, 0.6f},
      [this](const ToolLines& lines) { OnTrackingComplete(_beatLines, lines); },
      &BeatStructureVamp::OnError);
}

void BeatStructureVamp::OnTrackingComplete(std::span<const std::string> beatLines,
                                           std::span<const std::string> segmentLines) {
  _beats.clear();
  for (const auto& line : beatLines) {
    float time = 0, unused = 0;
    Tools::Format::FloatsFromCsvLine(line, time, unused);
    _beats.emplace_back(static_cast<std::int32_t>(_beats.size()), time, -1.0f, -1.0f, -1.0f, -1,
                        false);
  }
  BeatList::SetLengthsFromTimes(_beats);
  AverageBpm = CalcAverageBpm();

  if (!segmentLines.empty()) {
    std::size_t segment = 0;
    float start = 0, duration = 0;
    Tools::Format::FloatsFromCsvLine(segmentLines[0], start, duration);
    // Walks beats and segments together, both expected in time order, moving on by at most one
    // segment per beat. With segments of 0 to 10 s and 10 to 25 s, a beat at 10.4 s gets 1.
    // Comparing i + 1 keeps the bound from wrapping around when there are no beats.
    for (std::size_t i = 0; i + 1 < _beats.size(); ++i) {
      if (_beats[i]._triggerTime > start + duration && segment + 1 < segmentLines.size()) {
        ++segment;
        Tools::Format::FloatsFromCsvLine(segmentLines[segment], start, duration);
      }
      _beats[i]._magnitude = static_cast<float>(segment);
    }
  }
  _buildCompleteEvent.Invoke();
  _isBuilt = true;
}

}  // namespace Zentri
