// Runs a test in a chosen time zone (a POSIX TZ rule, so no zone database is needed) with the
// game's date pinned, and puts both back afterwards.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/tools/system_time.h"
#include "engine/core/clock.h"

namespace kordo::testing {

class TimeZone {
 public:
  explicit TimeZone(const std::string& rule) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", rule.c_str(), 1);
    tzset();
  }
  ~TimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    Tools::SystemTime::ResetDateTime();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

  /// A wall-clock time in this zone.
  static engine::Clock::WallTime Local(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
  }

 private:
  std::optional<std::string> saved_;
};

/// Far east and far west of UTC, and two zones that change to and from summer time.
inline constexpr const char* kZones[] = {"<+14>-14", "<-11>11", "PST8PDT,M3.2.0,M11.1.0",
                                         "CET-1CEST,M3.5.0,M10.5.0/3"};

}  // namespace kordo::testing
