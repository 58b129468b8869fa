/*
 * Stateless conversions between numbers, dates and text.
 */
#include "core/tools/format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace Tools {

std::string Format::SecondsToString(double value) {
  const auto total = static_cast<long long>(std::llround(value));
  const long long minutes = total / 60;
  const long long seconds = total % 60;
  // Division truncates toward zero, so both parts are zero or negative here and are negated after
  // one common sign: -65 splits into -1 and -5 and prints "-1m:05s".
  if (total < 0) return fmt::format("-{}m:{:02}s", -minutes, -seconds);
  return fmt::format("{}m:{:02}s", minutes, seconds);
}

void Format::FloatsFromCsvLine(std::string_view entry, float& val1, float& val2) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto comma = entry.find(',', start);
    // At the last field comma is npos, and the huge count makes substr run to the end.
    fields.push_back(entry.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // from_chars accepts no leading space, so spaces are dropped first. It stops at the first
  // character that does not fit: "1.5x" gives 1.5.
  auto parse = [](std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() ? value : 0.0f;
  };
  val1 = fields.size() > 1 ? parse(fields[1]) : 0;
  val2 = fields.size() > 2 ? parse(fields[2]) : 0;
}

std::array<std::int32_t, 2> Format::Long2DoubleInt(std::int64_t a) {
  const auto bits = static_cast<std::uint64_t>(a);
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xffffffffu)),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))};
}

std::int64_t Format::DoubleIntToLong(const std::array<std::int32_t, 2>& a) {
  // Without the unsigned step a negative low half would sign-extend over the high half: {-1, 0}
  // must give 0xffffffff, not -1.
  const std::uint64_t low = static_cast<std::uint32_t>(a[0]);
  const std::uint64_t high = static_cast<std::uint32_t>(a[1]);
  return static_cast<std::int64_t>((high << 32) | low);
}

std::chrono::sys_days Format::StartOfWeek(std::chrono::sys_days day,
                                          std::chrono::weekday startOfWeek) {
  const std::chrono::weekday weekday(day);
  // Weekday subtraction wraps to 0 to 6 days: with weeks starting on Monday, a Sunday goes back 6
  // days and a Monday stays.
  return day - (weekday - startOfWeek);
}

}  // namespace Tools
