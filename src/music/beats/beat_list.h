// The beats of an analysed track, built from the downbeat tracker's lines or from repaired bars,
// with the energy plugin's values spread onto them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "music/beats/bar_list.h"
#include "music/beats/beat_info.h"

namespace Zentri {

struct BeatList {
  std::vector<BeatInfo> _beats;
  float AverageBpm = 0;

  /// One beat per tracker line "time TAB position-in-bar"; blank lines are passed over and a
  /// line that does not read (or whose time is negative or past a day) is logged and
  /// skipped. Every beat ends with the median tempo (120 when there are no beats).
  void CreateFromLines(std::span<const std::string> lines);
  /// Four beats per bar, evenly spaced, numbered 1 to 4 in the bar; sets each bar's first beat.
  void CreateFromBars(BarList& barList);
  /// Spreads energy plugin lines (",time,energy" as the second and third fields) onto the beats:
  /// each line goes to the last beat that starts at or before its time.
  void UpdateEnergiesFromLines(std::span<const std::string> lines);

  /// The upper median of the beats' tempos; 0 without beats.
  static float CalcMedianBpm(std::span<const BeatInfo> beats);
  /// Each beat but the last: length to the next beat and the tempo of that length.
  static void SetLengthsFromTimes(std::vector<BeatInfo>& beats);

  KORDO_FIELDS(_beats, AverageBpm)
};

}  // namespace Zentri
