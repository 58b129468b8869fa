/*
 * Groups beats into bars, then reshapes the bars until no gaps remain between them. The median bar
 * length ties the repairs together: RemoveDeviants measures tempo against it and FillEmptyRegions
 * lays new bars of that length, so deviants go first and the filling closes the holes they leave.
 * Bars inserted or split off here keep _beatIndex 0, so beats must be rebuilt from the bars before
 * energies are spread again.
 */
#include "music/beats/bar_list.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Zentri {

std::string Bar::ToString() const {
  return fmt::format("Start:{} Length:{}", _startTime, _duration);
}

void BarList::CreateFromBeats(std::span<const BeatInfo> beats) {
  _bars.clear();
  for (const auto& beat : beats) {
    if (beat._beatInBar == 1) {
      Bar bar;
      bar._startTime = beat._triggerTime;
      bar._beatIndex = beat._index;
      _bars.push_back(bar);
    } else if (beat._beatInBar == 4 && !_bars.empty()) {
      auto& bar = _bars.back();
      // Needs beat lengths already set: a first beat at 10.0 and a fourth at 11.5 lasting 0.5 give
      // 12.0 - 10.0 = 2 seconds.
      bar._duration = beat._triggerTime + beat._beatLength - bar._startTime;
    }
  }
  UpdateEnergies(beats);
}

void BarList::UpdateEnergies(std::span<const BeatInfo> beats) {
  for (auto& bar : _bars) {
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(bar._beatIndex) + static_cast<std::size_t>(i);
      // The position check keeps a short bar from taking beats of the next one.
      if (bar._beatIndex >= 0 && at < beats.size() && beats[at]._beatInBar == i + 1) {
        bar._avgEnergy += beats[at]._magnitude;
      }
    }
    bar._avgEnergy *= 0.25f;
  }
}

float BarList::CalcMedianLength() const {
  if (_bars.empty()) return 0;
  std::vector<float> lengths;
  lengths.reserve(_bars.size());
  for (const auto& bar : _bars) lengths.push_back(bar._duration);
  std::sort(lengths.begin(), lengths.end());
  return lengths[lengths.size() / 2];
}

void BarList::RemoveDeviants(float bpmDelta) {
  const float medianBpm = Bar::DurationToBpm(CalcMedianLength());
  std::erase_if(_bars, [&](const Bar& bar) {
    // Written as a negated <= so that a NaN tempo difference also drops the bar. With a median of
    // 2 s (120 bpm) and a delta of 2, bars from 118 to 122 bpm stay.
    return bar._duration == 0 || !(std::abs(bar.Bpm() - medianBpm) <= bpmDelta);
  });
}

void BarList::FillEmptyRegions(float deltaBpm, float songLength) {
  const float m = CalcMedianLength();
  if (_bars.empty() || !(m > 0)) return;
  const auto barAt = [](float start, float duration) {
    Bar bar;
    bar._startTime = start;
    bar._duration = duration;
    return bar;
  };

  // Bars before the first one, laid out at once rather than one insertion at a time.
  const float first = _bars.front()._startTime;
  // With the first bar at 5 s and m = 2, two bars go in, at 1 s and 3 s; the remaining second
  // before them stays empty.
  if (first >= m) {
    const auto count = static_cast<std::size_t>(std::floor(first / m));
    std::vector<Bar> lead;
    lead.reserve(count);
    for (std::size_t k = count; k > 0; --k)
      lead.push_back(barAt(first - m * static_cast<float>(k), m));
    _bars.insert(_bars.begin(), lead.begin(), lead.end());
  }

  // For m = 2 and deltaBpm = 8 this is 240 / 128 = 1.875 s. A gap of 5 s then gets two bars of 2
  // s, and the last second widens the second of them.
  const float shortestBar = Bar::BpmToDuration(Bar::DurationToBpm(m) + deltaBpm);
  for (std::size_t i = 0; i + 1 < _bars.size(); ++i) {
    const float end = _bars[i].EndTime();
    const float gap = _bars[i + 1]._startTime - end;
    // A step that no longer moves in single precision (far-off times) fills the gap instead.
    if (gap >= m && end + m > end) {
      // The next pass sees what remains of the gap after the new bar.
      _bars.insert(_bars.begin() + static_cast<std::ptrdiff_t>(i) + 1, barAt(end, m));
    } else if (gap >= shortestBar) {
      // The new bar ends where the next one starts, so the extra step passes over it.
      _bars.insert(_bars.begin() + static_cast<std::ptrdiff_t>(i) + 1, barAt(end, gap));
      ++i;
    } else if (gap > 0) {
      _bars[i]._duration += gap;
    }
  }

  for (float end = _bars.back().EndTime(); end + m <= songLength && end + m > end;
       end = _bars.back().EndTime()) {
    _bars.push_back(barAt(end, m));
  }
}

void BarList::HalfSpeed() {
  std::vector<Bar> merged;
  merged.reserve((_bars.size() + 1) / 2);
  for (std::size_t i = 0; i < _bars.size(); i += 2) {
    Bar bar = _bars[i];
    if (i + 1 < _bars.size()) {
      bar._duration += _bars[i + 1]._duration;
      bar._avgEnergy = (bar._avgEnergy + _bars[i + 1]._avgEnergy) * 0.5f;
    }
    merged.push_back(bar);
  }
  _bars = std::move(merged);
}

void BarList::DoubleSpeed() {
  std::vector<Bar> split;
  split.reserve(_bars.size() * 2);
  for (const auto& bar : _bars) {
    Bar first = bar;
    first._duration = bar._duration * 0.5f;
    Bar second;
    second._startTime = bar._startTime + first._duration;
    // Subtracting rather than halving again keeps the two lengths adding up to the original bar.
    second._duration = bar._duration - first._duration;
    split.push_back(first);
    split.push_back(second);
  }
  _bars = std::move(split);
}

int BarList::FindClosestBar(float time) const {
  int closest = -1;
  float best = 0;
  for (std::size_t i = 0; i < _bars.size(); ++i) {
    const float distance = std::abs(_bars[i]._startTime - time);
    if (closest < 0 || distance < best) {
      closest = static_cast<int>(i);
      best = distance;
    }
  }
  return closest;
}

}  // namespace Zentri
