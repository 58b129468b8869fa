/*
 * Builds the beat list from tracker text or from bars, in both cases deriving lengths from
 * neighbouring trigger times and then giving all beats one median tempo. CreateFromBars also
 * writes the new beat indices back into the bars, which lets BarList::UpdateEnergies find its
 * beats later. Energies come last, because rebuilding the list discards the magnitudes.
 */
#include "music/beats/beat_list.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/tools/format.h"
#include "platform/log/log.h"

namespace Zentri {
namespace {

// No song runs a day; a tracker time past that is a broken line, and would have the bar repairs
// lay out bars without end.
constexpr float kLongestSongSeconds = 24 * 60 * 60;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

/// "time TAB position" as the tracker writes it.
bool ReadTrackerLine(std::string_view line, float& time, int& beatInBar) {
  const auto tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  const auto timeText = Trim(line.substr(0, tab));
  const auto positionText = Trim(line.substr(tab + 1));
  // from_chars accepts no leading blanks and stops quietly at the first odd character, hence the
  // trimming before and the end-pointer checks after: "1.5x" is refused. A NaN time fails the
  // range test too.
  const auto t = std::from_chars(timeText.data(), timeText.data() + timeText.size(), time);
  const auto p =
      std::from_chars(positionText.data(), positionText.data() + positionText.size(), beatInBar);
  return t.ec == std::errc{} && t.ptr == timeText.data() + timeText.size() && time >= 0 &&
         time <= kLongestSongSeconds && p.ec == std::errc{} &&
         p.ptr == positionText.data() + positionText.size();
}

}  // namespace

void BeatList::CreateFromLines(std::span<const std::string> lines) {
  _beats.clear();
  for (const auto& line : lines) {
    if (Trim(line).empty()) continue;
    float time = 0;
    int beatInBar = 0;
    if (!ReadTrackerLine(line, time, beatInBar)) {
      platform::Log::Error("Beat tracker line not readable, skipped: \"{}\"", line);
      continue;
    }
    // The index is the count of beats kept so far, so skipped lines leave no holes in the
    // numbering.
    _beats.emplace_back(static_cast<std::int32_t>(_beats.size()), time, -1.0f, -1.0f, -1.0f,
                        beatInBar, false);
  }
  SetLengthsFromTimes(_beats);
  if (_beats.empty()) {
    platform::Log::Error("MadMom failure");
    AverageBpm = 120;
  } else {
    AverageBpm = CalcMedianBpm(_beats);
  }
  // Only the tempo is evened out; each beat keeps its own measured length.
  for (auto& beat : _beats) beat._bpm = AverageBpm;
}

void BeatList::CreateFromBars(BarList& barList) {
  _beats.clear();
  for (auto& bar : barList._bars) {
    bar._beatIndex = static_cast<std::int32_t>(_beats.size());
    for (int i = 0; i < 4; ++i) {
      // A bar at 10 s lasting 2 s gives beats at 10, 10.5, 11 and 11.5.
      _beats.emplace_back(static_cast<std::int32_t>(_beats.size()),
                          bar._startTime + bar._duration * static_cast<float>(i) * 0.25f, -1.0f,
                          -1.0f, -1.0f, i + 1, false);
    }
  }
  SetLengthsFromTimes(_beats);
  if (_beats.size() >= 2) {
    auto& last = _beats.back();
    // The last beat has no successor to measure against, so it borrows the length of the beat
    // before it, which belongs to the same bar.
    last._beatLength = _beats[_beats.size() - 2]._beatLength;
    last._bpm = 60.0f / last._beatLength;
  }
  AverageBpm = CalcMedianBpm(_beats);
  for (auto& beat : _beats) beat._bpm = AverageBpm;
}

// Lines must come in time order, since the current beat only moves forward. With beats at 0, 0.5,
// 1 and 1.5 and energies 2 at 0.1, 3 at 0.3 and 4 at 1.1, the magnitudes become 5, 0 and 4, and
// the fourth beat keeps its -1.
void BeatList::UpdateEnergiesFromLines(std::span<const std::string> lines) {
  if (_beats.empty()) return;
  std::size_t current = 0;
  _beats[0]._magnitude = 0;
  for (const auto& line : lines) {
    float time = 0, energy = 0;
    Tools::Format::FloatsFromCsvLine(line, time, energy);
    while (current + 1 < _beats.size() && time >= _beats[current + 1]._triggerTime) {
      ++current;
      _beats[current]._magnitude = 0;
    }
    _beats[current]._magnitude += energy;
    if (current + 1 == _beats.size()) break;
  }
}

float BeatList::CalcMedianBpm(std::span<const BeatInfo> beats) {
  if (beats.empty()) return 0;
  std::vector<float> tempos;
  tempos.reserve(beats.size());
  for (const auto& beat : beats) tempos.push_back(beat._bpm);
  std::sort(tempos.begin(), tempos.end());
  return tempos[tempos.size() / 2];
}

void BeatList::SetLengthsFromTimes(std::vector<BeatInfo>& beats) {
  for (std::size_t i = 0; i + 1 < beats.size(); ++i) {
    beats[i]._beatLength = beats[i + 1]._triggerTime - beats[i]._triggerTime;
    // Half a second gives 120 bpm; two beats at the same time give an infinite tempo.
    beats[i]._bpm = 60.0f / beats[i]._beatLength;
  }
}

}  // namespace Zentri
