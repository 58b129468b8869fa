// Time and unit texts and conversions that the views and the beat readers share.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools {

/// One pound in kilograms.
inline constexpr float kKilogramsPerPound = 0.453592f;
/// What the pound readouts multiply kilograms by; the figures players have always seen come from
/// this rounder factor, so it is not the inverse of kKilogramsPerPound.
inline constexpr float kPoundsPerKilogram = 2.204f;

class Format {
 public:
  /// "2m:05s"; seconds are rounded before they are split, so 59.6 is "1m:00s".
  static std::string SecondsToString(double value);
  /// Parses the second and third comma-separated fields; a field that does not parse gives 0.
  static void FloatsFromCsvLine(std::string_view entry, float& val1, float& val2);
  static std::array<std::int32_t, 2> Long2DoubleInt(std::int64_t a);
  static std::int64_t DoubleIntToLong(const std::array<std::int32_t, 2>& a);
  static float LbsToKg(float lbs) { return lbs * kKilogramsPerPound; }
  static float KgToLbs(float kg) { return kg * kPoundsPerKilogram; }
  static float CmToFeet(float cm) { return cm * 0.0328084f; }
  static float FeetToInch(float feet) { return feet * 12.0f; }
  /// Midnight of the latest day on or before `day` that falls on `startOfWeek`.
  static std::chrono::sys_days StartOfWeek(std::chrono::sys_days day,
                                           std::chrono::weekday startOfWeek);
  /// Every pair of the map, ordered by key.
  template <class T, class Map>
  static std::vector<std::pair<int, T>> CreateSortedDictionary(const Map& unsortedDic) {
    std::vector<std::pair<int, T>> sorted(unsortedDic.begin(), unsortedDic.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return sorted;
  }
};

/// (value - from1) / (to1 - from1) * (to2 - from2) + from2, not clamped.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace Tools
