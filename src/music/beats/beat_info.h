// One beat of an analysed track: when it falls, how long it lasts, where it sits in its bar,
// how loud the music is there and which energy segment holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/record.h"
#include "music/segments/segment.h"

namespace Zentri {

struct BeatInfo {
  std::int32_t _index = 0;
  /// 1 to 4 from the tracker or from bars; -1 when the source gives none; 0 for survival beats.
  std::int32_t _beatInBar = -1;
  /// Sum of the energy values falling in the beat; -1 when none was measured. The Vamp variant
  /// keeps the number of the beat's segment here.
  float _magnitude = -1;
  float _triggerTime = 0;
  /// Time to the next beat; -1 until computed.
  float _beatLength = -1;
  float _bpm = -1;
  bool _isLastBeat = false;
  std::optional<Segment> _segment;

  BeatInfo() = default;
  BeatInfo(std::int32_t index, float triggerTime, float mag, float beatLength, float bpm,
           std::int32_t beatInBar, bool isLastBeat)
      : _index(index),
        _beatInBar(beatInBar),
        _magnitude(mag),
        _triggerTime(triggerTime),
        _beatLength(beatLength),
        _bpm(bpm),
        _isLastBeat(isLastBeat) {}

  /// "  3 [  1.50 s][   120 bpm][  0.25 magnitude]", the segment's text when it has one, "\n".
  std::string ToString() const;

  // A beat without a segment is stored with a segment of zeros; one read back always has one.
  void VisitFields(engine::FieldVisitor& v) {
    engine::VisitField(v, "_index", _index);
    engine::VisitField(v, "_beatInBar", _beatInBar);
    engine::VisitField(v, "_magnitude", _magnitude);
    engine::VisitField(v, "_triggerTime", _triggerTime);
    engine::VisitField(v, "_beatLength", _beatLength);
    engine::VisitField(v, "_bpm", _bpm);
    engine::VisitField(v, "_isLastBeat", _isLastBeat);
    if (v.Reading() && !v.Has("_segment")) return;
    Segment stored = _segment.value_or(Segment{});
    engine::VisitField(v, "_segment", stored);
    if (v.Reading()) _segment = stored;
  }
};

}  // namespace Zentri
