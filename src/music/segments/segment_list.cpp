/*
 * Turns segmenter lines into segments in three passes that must run in this order. The constructor
 * parses start and length, AlignSegmentsWithBeats places each segment on a bar and counts its
 * beats, and CalculateSegmentEnergies uses those starts and counts for the means and levels. All
 * passes work in place on the same vector, and alignment may shorten it.
 */
#include "music/segments/segment_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include "platform/log/log.h"

namespace Zentri {
namespace {

constexpr std::array<float, 4> kLevelShares = {0.1f, 0.3f, 0.3f, 0.3f};

// The fields are views into the line, so they are valid only as long as its text is. Quotes are
// not interpreted, and an empty line gives one empty field.
std::vector<std::string_view> SplitCommas(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

bool ReadFloat(std::string_view text, float& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '"')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '"' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  // from_chars accepts neither leading blanks nor quotes, hence the trimming above. The end
  // pointer must reach the end of the text, so "12.5" reads but "12.5s" and an empty field do not.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

SegmentList::SegmentList(std::span<const std::string> csvLines, std::span<const BeatInfo> beats,
                         const BarList& bars) {
  for (const auto& line : csvLines) {
    const auto fields = SplitCommas(line);
    if (fields.size() <= 4) platform::Log::Error("Not enough entries in line {}", line);
    float start = 0, length = 0;
    if (fields.size() < 4) continue;
    // Counting from the end keeps the numbers in place when a leading field contains commas
    // itself. With six fields, start is at index 2 and length at index 3.
    if (!ReadFloat(fields[fields.size() - 4], start) ||
        !ReadFloat(fields[fields.size() - 3], length)) {
      platform::Log::Error("Segment line not readable, skipped: \"{}\"", line);
      continue;
    }
    _segments.emplace_back(start, length);
  }
  AlignSegmentsWithBeats(_segments, beats, bars);
  CalculateSegmentEnergies(_segments, beats);
}

std::string SegmentList::ToString() const {
  std::string text;
  for (const auto& segment : _segments) text += segment.ToString() + "\n";
  return text;
}

// Compares 2 * range + 1 pairs of adjacent bars and returns the offset of the later bar of the
// best pair. For centre 10 and range 2 the pairs run from 7/8 to 11/12; if 10/11 differs most, j
// is 3 and the result is 1. The strict comparison keeps the earliest pair on a tie.
int FindLargestNeighbourEnergyDelta(const BarList& bars, int centerBarIndex, int range) {
  const auto energyAt = [&bars](int index) {
    if (index < 0 || index >= static_cast<int>(bars._bars.size())) {
      return std::numeric_limits<float>::lowest();
    }
    return bars._bars[static_cast<std::size_t>(index)]._avgEnergy;
  };
  int best = 0;
  float largest = -1;
  for (int j = 0; j <= 2 * range; ++j) {
    const int before = centerBarIndex - range - 1 + j;
    const float delta = std::abs(energyAt(before + 1) - energyAt(before));
    if (delta > largest) {
      largest = delta;
      best = j;
    }
  }
  return best - range;
}

void AlignSegmentsWithBeats(std::vector<Segment>& segments, std::span<const BeatInfo> beats,
                            const BarList& bars) {
  if (bars._bars.empty()) {
    segments.clear();
    return;
  }
  const int lastBar = static_cast<int>(bars._bars.size()) - 1;
  for (auto& segment : segments) {
    const int closest = bars.FindClosestBar(segment._startTime);
    // The step from the last bar to the outside value also counts as a huge change, so the offset
    // can point one past the end; the clamp brings it back to the last bar.
    const int chosen =
        std::clamp(closest + FindLargestNeighbourEnergyDelta(bars, closest, 2), 0, lastBar);
    segment._startBeatIndex = bars._bars[static_cast<std::size_t>(chosen)]._beatIndex;
  }

  // Duplicates go before the beats are counted, since two segments on one bar would leave the
  // first with none. The one earlier in the list stays.
  std::vector<Segment> kept;
  for (const auto& segment : segments) {
    const bool taken = std::any_of(kept.begin(), kept.end(), [&](const Segment& earlier) {
      return earlier._startBeatIndex == segment._startBeatIndex;
    });
    if (!taken) kept.push_back(segment);
  }
  segments = std::move(kept);

  // Each segment runs to the next one's start and the last to the end of the beats: starts 0, 32
  // and 96 in 128 beats give 32, 64 and 32.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const int next =
        i + 1 < segments.size() ? segments[i + 1]._startBeatIndex : static_cast<int>(beats.size());
    segments[i]._numBeats = next - segments[i]._startBeatIndex;
  }
}

void CalculateSegmentEnergies(std::vector<Segment>& segments, std::span<const BeatInfo> beats) {
  if (segments.empty()) return;
  for (auto& segment : segments) {
    float sum = 0;
    for (int i = 0; i < segment._numBeats; ++i) {
      const auto at = static_cast<std::size_t>(segment._startBeatIndex + i);
      if (segment._startBeatIndex + i >= 0 && at < beats.size()) sum += beats[at]._magnitude;
    }
    // Out-of-order starts can leave a segment no beats of its own.
    segment._averageEnergy =
        segment._numBeats > 0 ? sum / static_cast<float>(segment._numBeats) : 0;
  }

  const int total = segments.back()._startBeatIndex + segments.back()._numBeats;
  std::array<int, 4> quotas{};
  for (std::size_t level = 0; level < 3; ++level) {
    quotas[level] = static_cast<int>(kLevelShares[level] * static_cast<float>(total));
  }
  // The top level takes what rounding down left over: 105 beats give 10, 31, 31 and 33.
  quotas[3] = total - quotas[0] - quotas[1] - quotas[2];

  std::vector<std::size_t> quietestFirst(segments.size());
  std::iota(quietestFirst.begin(), quietestFirst.end(), 0);
  std::sort(quietestFirst.begin(), quietestFirst.end(), [&](std::size_t a, std::size_t b) {
    if (segments[a]._averageEnergy != segments[b]._averageEnergy) {
      return segments[a]._averageEnergy < segments[b]._averageEnergy;
    }
    // std::sort is not stable, so equal energies are ordered by index to keep the result
    // repeatable.
    return a < b;
  });

  int level = 0;
  int count = 0;
  // A segment is never split: the one that takes the count past the quota still gets the current
  // level, and the next level starts again from zero. With a first quota of 20, quiet segments of
  // 16, 16 and 32 beats become UltraLow, UltraLow and Low.
  for (const auto i : quietestFirst) {
    segments[i]._energyLevel = static_cast<Segment::EnergyLevel>(level);
    count += segments[i]._numBeats;
    // Levels stop at High: only out-of-order starts could push past it.
    if (count > quotas[static_cast<std::size_t>(level)] && level < 3) {
      ++level;
      count = 0;
    }
  }
}

}  // namespace Zentri
