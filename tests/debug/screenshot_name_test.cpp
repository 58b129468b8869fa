/*
 * Checks how a screenshot is named and saved: the name comes from the local time, the target
 * folder is made when missing, and a save that fails returns nothing and logs one error. The
 * saving tests write into a temporary folder and pass the moment in, so the expected name does not
 * depend on when they run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/tools/system_time.h"
#include "debug/tools/screen_capture.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

using Zentri::Robot::SaveScreenshotPicture;

std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // The tm structure counts years from 1900 and months from 0, so March 2024 is stored as 124 and
  // 2.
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

platform::Image Picture() {
  // Four by two pixels of four bytes each make 32 bytes.
  platform::Image picture{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
  return picture;
}

TEST(ScreenshotSaving, MakesTheMissingFolderAndNamesTheFileByTheLocalTime) {
  kordo::testing::TempFolder temp;
  kordo::testing::LogCapture log;
  std::tm moment = At(2024, 3, 3, 9, 5, 7);
  // A negative value lets mktime work out whether daylight saving time applies. The round trip
  // then gives 09:05:07 in whatever time zone the test runs.
  moment.tm_isdst = -1;
  const auto now = std::chrono::system_clock::from_time_t(std::mktime(&moment));
  const auto folder = temp / "Pictures" / "Kordo";

  const auto file = SaveScreenshotPicture(Picture(), folder, now);

  ASSERT_TRUE(file);
  EXPECT_EQ(*file, folder / "kordo_2024-03-03T09-05-07.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(*file));
  EXPECT_TRUE(log.Contains(file->string()));
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST(ScreenshotSaving, APictureThatCannotBeWrittenIsAnError) {
  kordo::testing::TempFolder temp;
  ASSERT_TRUE(platform::WriteFileAtomic(temp / "taken", "a file, not a folder"));
  const struct {
    const char* why;
    platform::Image picture;
    std::filesystem::path folder;
  } cases[] = {
      {"the folder cannot be made", Picture(), temp / "taken" / "Kordo"},
      {"nothing was drawn", platform::Image{}, temp / "Kordo"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the error count from adding up over the cases.
    kordo::testing::LogCapture log;
    EXPECT_FALSE(SaveScreenshotPicture(c.picture, c.folder, std::chrono::system_clock::now()))
        << c.why;
    EXPECT_EQ(log.Count(platform::LogType::Error), 1) << c.why;
    EXPECT_FALSE(log.Contains("saved to")) << c.why;
  }
}

}  // namespace
