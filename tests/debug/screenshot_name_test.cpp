#include <gtest/gtest.h>

#include <ctime>

#include "debug/tools/screen_capture.h"

namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(ScreenshotFileName, SortsByTheMomentAndHoldsNoColon) {
  EXPECT_EQ(Zentri::Robot::ScreenshotFileName(At(2024, 3, 3, 9, 5, 7)),
            "kordo_2024-03-03T09-05-07.png");
  EXPECT_EQ(Zentri::Robot::ScreenshotFileName(At(1999, 12, 31, 23, 59, 59)),
            "kordo_1999-12-31T23-59-59.png");
}

}  // namespace
