// Builds the energy segments of a track from the segmenter's lines: each segment is moved onto
// the bar, near its start, where the energy changes most, then given the mean energy of its
// beats and one of four levels by fixed shares of the track's beats (quietest tenth, then three
// thirds of the rest).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "music/beats/bar_list.h"
#include "music/beats/beat_info.h"
#include "music/segments/segment.h"

namespace Zentri {

struct SegmentList {
  std::vector<Segment> _segments;

  SegmentList() = default;
  /// Reads one segment per line, start and length being the fourth and third comma-separated
  /// fields from the end. A line of four fields or fewer is logged; one that has fewer than four
  /// or whose numbers do not read is skipped. Then aligns the segments and rates their energy.
  SegmentList(std::span<const std::string> csvLines, std::span<const BeatInfo> beats,
              const BarList& bars);

  /// Each segment's text on a line of its own.
  std::string ToString() const;

  KORDO_FIELDS(_segments)
};

/// The offset, from -range to +range, of the bar near `centerBarIndex` whose energy differs most
/// from the bar before it; a bar outside the list counts as the lowest energy there is, so the
/// first bar of the list wins whenever it lies in the window.
int FindLargestNeighbourEnergyDelta(const BarList& bars, int centerBarIndex, int range);

/// Puts each segment's first beat on a bar, drops a segment that lands on the bar of an earlier
/// one, and counts the beats of each. Without bars no segment can be placed: the list is emptied.
void AlignSegmentsWithBeats(std::vector<Segment>& segments, std::span<const BeatInfo> beats,
                            const BarList& bars);

/// Mean energy of each segment's beats, and the level from the share table.
void CalculateSegmentEnergies(std::vector<Segment>& segments, std::span<const BeatInfo> beats);

}  // namespace Zentri
