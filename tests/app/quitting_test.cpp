// The real program quits in order on SIGTERM and on Ctrl-C: the account is written on the way
// out, and what it held is there again on the next start.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/file_system.h"
#include "platform/process/process.h"
#include "support/temp_folder.h"

namespace kordo {
namespace {

using Json = nlohmann::ordered_json;

class Quitting : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
  }

  /// Runs the game until its start-up has finished, as a player closes it at the menu, then
  /// sends it `signal`; the game's exit code, with its log in `log`.
  std::optional<int> RunUntil(int signal, std::string& log) {
    const std::vector<std::string> arguments = {KORDO_BIN_DIR "/kordo", "--home",
                                                home.Path().string()};
    auto process = platform::Process::Start(
        {.arguments = arguments, .environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    EXPECT_TRUE(process) << process.ErrorMessage();
    if (!process) return std::nullopt;
    auto take = [&] {
      bool started = false;
      for (const auto& line : process->TakeLines()) {
        log += line.text + "\n";
        started = started || line.text.find("Disable setup manager") != std::string::npos;
      }
      return started;
    };
    // A give-up bound, not a measure: a slow machine only takes longer to get there.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool started = false;
    while (!started && !process->Exited() && std::chrono::steady_clock::now() < giveUp) {
      process->Wait(std::chrono::milliseconds(100));
      started = take();
    }
    EXPECT_TRUE(started) << log;
    ::kill(process->Id(), signal);
    process->Wait();
    take();
    return process->ExitCode();
  }

  std::filesystem::path AccountFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(home.Path() / "data")) {
      if (entry.path().filename().string().ends_with("_account.json")) return entry.path();
    }
    return {};
  }

  Json ReadAccount() const {
    return Json::parse(platform::ReadFile(AccountFile()).ValueOr("{}"), nullptr, false);
  }

  testing::TempFolder home;
};

TEST_F(Quitting, SignalsQuitInOrderAndTheAccountIsSavedOnTheWayOut) {
  std::string log;
  EXPECT_EQ(RunUntil(SIGTERM, log), 0) << log;
  ASSERT_FALSE(AccountFile().empty()) << log;
  auto account = ReadAccount();
  ASSERT_TRUE(account.contains("data")) << log;

  // What the player changed, and a profile from an older file without its id.
  auto& profile = account["data"]["profiles"][0];
  profile["settings"]["weightKg"] = 88.5;
  profile["profileId"] = "";
  profile["workoutResults"] = Json::array({{{"gameId", "Kordo"},
                                            {"workoutId", "Dynamite"},
                                            {"completed", true},
                                            {"startTimeUtc", 134100000000000000LL},
                                            {"kordo", {{"score", 4321}}}}});
  ASSERT_TRUE(platform::WriteFileAtomic(AccountFile(), account.dump(4)));

  log.clear();
  EXPECT_EQ(RunUntil(SIGINT, log), 0) << log;
  EXPECT_NE(log.find("Account loaded"), std::string::npos) << log;
  const auto saved = ReadAccount()["data"]["profiles"][0];
  EXPECT_EQ(saved["settings"]["weightKg"], 88.5);
  EXPECT_EQ(saved["profileId"].get<std::string>().size(), 36u) << saved.dump();
  ASSERT_EQ(saved["workoutResults"].size(), 1u);
  EXPECT_EQ(saved["workoutResults"][0]["kordo"]["score"], 4321);
  EXPECT_EQ(saved["workoutResults"][0]["startTimeUtc"], 134100000000000000LL);
}

}  // namespace
}  // namespace kordo
