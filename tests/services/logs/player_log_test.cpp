/*
 * Drives a PlayerLog through whole classes and checks the files that land in the writable folder.
 * The fixture creates the Constants and PlayerLog objects, steps the world once and then turns
 * debug logging on; PlayClass runs the start, log and stop sequence that the tests share. Two
 * clocks are at work: the date set through SystemTime decides the file name, while the stamps
 * inside the file follow the game clock.
 */
#include "services/logs/player_log.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/constants/constants.h"
#include "core/data_folders_fixture.h"
#include "core/tools/system_time.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using kordo::testing::DataFolders;

// A local date and time, as the log's file name reads it.
engine::Clock::WallTime LocalTime(int year, int month, int day, int hour, int minute,
                                  int second = 0) {
  std::tm local{};
  // A tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // With -1, mktime works out for itself whether daylight saving applies on that date, so the hour
  // stays as given.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class PlayerLogTest : public kordo::testing::WorldTest {
 protected:
  DataFolders folders;
  PlayerLog* log = nullptr;
  Constants* constants = nullptr;

  PlayerLogTest() {
    constants = &engine::CreateObject("Constants").AddComponent<Constants>();
    log = &engine::CreateObject("PlayerLog").AddComponent<PlayerLog>();
    Step();
    constants->writeDebugLog = true;
  }
  // The date override is static state that outlives the fixture, so without the reset one test's
  // date would reach the next.
  ~PlayerLogTest() override { Tools::SystemTime::ResetDateTime(); }

  void PlayClass(const std::string& workout) {
    log->StartLog("Sam", "OculusQuest");
    log->Log("Starting Workout " + workout);
    Run(1.5);
    log->Log("Ending Workout " + workout);
    log->StopLog();
  }
  // Directory order is unspecified, so comparing the result with a fixed list works for at most
  // one file.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folders.writable)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(PlayerLogTest, AClassGivesADatedFileOfItsLines) {
  EXPECT_EQ(*PlayerLog::instance, log);
  Tools::SystemTime::SetDateTime(LocalTime(2024, 3, 3, 9, 5, 30));
  Run(2);
  PlayClass("Warm Up");
  EXPECT_EQ(Files(), std::vector<std::string>{"20240303T0905.log"});
  const auto stamp = [&](double seconds) { return fmt::format("{:.7g} - ", seconds); };
  // PlayClass lets 1.5 s pass between its last two lines, so the three opening lines are stamped
  // that much before the present.
  const double started = clock.Now() - 1.5;
  EXPECT_EQ(DataFolders::Read(folders.writable / "20240303T0905.log"),
            stamp(started) + "Sam\n" + stamp(started) + "OculusQuest\n" + stamp(started) +
                "Starting Workout Warm Up\n" + stamp(clock.Now()) + "Ending Workout Warm Up\n\n");
  EXPECT_TRUE(log->logData.empty());
  EXPECT_FALSE(log->isLogging);
}

TEST_F(PlayerLogTest, TwoClassesInOneMinuteShareTheFile) {
  Tools::SystemTime::SetDateTime(LocalTime(2025, 12, 31, 23, 59));
  PlayClass("First");
  PlayClass("Second");
  EXPECT_EQ(Files(), std::vector<std::string>{"20251231T2359.log"});
  const auto text = DataFolders::Read(folders.writable / "20251231T2359.log");
  // The second StopLog replaces the first class's text in the file and does not append to it.
  EXPECT_EQ(text.find("First"), std::string::npos);
  EXPECT_NE(text.find("Second"), std::string::npos);
}

TEST_F(PlayerLogTest, NothingIsKeptWithoutTheSwitchOrOutsideAClass) {
  // With the switch still on, a line outside a class and a stop without a start must leave nothing
  // behind.
  log->Log("before any class");
  log->StopLog();
  constants->writeDebugLog = false;
  PlayClass("Quiet");
  EXPECT_TRUE(log->logData.empty());
  EXPECT_TRUE(Files().empty());
}

TEST_F(PlayerLogTest, AnUnwritableFileIsLoggedAndTheCallerGoesOn) {
  // Without its folder the file can't be written. Each class then gives one error, and isLogging
  // is still cleared.
  std::filesystem::remove_all(folders.writable);
  kordo::testing::LogCapture capture;
  PlayClass("Lost");
  EXPECT_EQ(capture.Count(platform::LogType::Error), 1);
  EXPECT_TRUE(capture.Contains("The session log could not be written"));
  EXPECT_FALSE(log->isLogging);
  PlayClass("Again");  // the log goes on working
  EXPECT_EQ(capture.Count(platform::LogType::Error), 2);
}

TEST(PlayerLogFileName, IsTheLocalDateAndMinute) {
  EXPECT_EQ(PlayerLog::FileName(LocalTime(2024, 3, 3, 9, 5)), "20240303T0905.log");
  // The 59 seconds are cut off, not rounded up to the next minute.
  EXPECT_EQ(PlayerLog::FileName(LocalTime(1999, 11, 30, 0, 0, 59)), "19991130T0000.log");
}

}  // namespace
}  // namespace Zentri
