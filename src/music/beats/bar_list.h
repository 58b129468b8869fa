// The bars of an analysed track and the repairs that make them usable for choreography: bars of
// a deviant tempo are dropped, gaps are filled, and a tempo outside the comfortable range is
// halved or doubled. Every bar counts four beats.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "music/beats/beat_info.h"

namespace Zentri {

struct Bar {
  float _avgEnergy = 0;
  float _duration = 0;
  float _startTime = 0;
  /// Index of the bar's first beat.
  std::int32_t _beatIndex = 0;

  float Bpm() const { return DurationToBpm(_duration); }
  float EndTime() const { return _startTime + _duration; }
  static float DurationToBpm(float duration) { return 240.0f / duration; }
  static float BpmToDuration(float bpm) { return 240.0f / bpm; }
  /// "Start:1.5 Length:2".
  std::string ToString() const;

  KORDO_FIELDS(_avgEnergy, _duration, _startTime, _beatIndex)
};

struct BarList {
  std::vector<Bar> _bars;

  /// Replaces the bars: one starts at every beat that is first in its bar and lasts to the end
  /// of the next beat that is fourth (0 when none is); beats before the first bar are ignored.
  /// Then UpdateEnergies.
  void CreateFromBeats(std::span<const BeatInfo> beats);
  /// Adds the mean magnitude of each bar's four beats to its energy (not cleared first); a beat
  /// that is missing or not at its place in the bar counts as 0.
  void UpdateEnergies(std::span<const BeatInfo> beats);
  /// The upper median of the durations; 0 without bars.
  float CalcMedianLength() const;
  /// Drops every bar of no length and every bar whose tempo differs from the tempo of the median
  /// length by more than bpmDelta.
  void RemoveDeviants(float bpmDelta);
  /// With m the median length: bars of length m go before the first bar and after the last (up
  /// to songLength); between bars, a gap of m or more gets a bar of length m, a gap down to the
  /// bar length at the median tempo + deltaBpm a bar that fills it, and a shorter one widens the
  /// bar before it. Does nothing without bars or when the median has no length.
  void FillEmptyRegions(float deltaBpm, float songLength);
  /// Merges bars pairwise from the start (durations summed, energies averaged); an odd last bar
  /// stays.
  void HalfSpeed();
  /// Splits every bar into two halves; the second half starts with no energy.
  void DoubleSpeed();
  /// The bar whose start is nearest to `time`, the first on a tie; -1 without bars.
  int FindClosestBar(float time) const;

  KORDO_FIELDS(_bars)
};

}  // namespace Zentri
