// One musical segment of a track (verse, chorus, ...) as the segmenter found it, moved onto the
// bar where the energy changes most and classed into an energy level that choreography picks
// its intensity by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/records/record.h"

namespace Zentri {

struct Segment {
  enum class EnergyLevel : std::int32_t { UltraLow = 0, Low = 1, Medium = 2, High = 3, Size = 4 };

  /// From the segmenter, in seconds.
  float _startTime = 0;
  /// The segment's first beat after alignment.
  std::int32_t _startBeatIndex = 0;
  /// From the segmenter, in seconds.
  float _length = 0;
  /// Beats up to the next segment's first beat.
  std::int32_t _numBeats = 0;
  /// Mean magnitude of the segment's beats.
  float _averageEnergy = 0;
  /// Stored for the file format; nothing sets it.
  std::int32_t _index = 0;
  EnergyLevel _energyLevel = EnergyLevel::UltraLow;

  Segment() = default;
  Segment(float startTime, float length) : _startTime(startTime), _length(length) {}

  float endTime() const { return _startTime + _length; }
  /// "Segment:[ 12.50 Start][  0.25 Energy][Medium Range]".
  std::string ToString() const;

  KORDO_FIELDS(_startTime, _startBeatIndex, _length, _numBeats, _averageEnergy, _index,
               _energyLevel)
};

std::string ToString(Segment::EnergyLevel level);

}  // namespace Zentri
