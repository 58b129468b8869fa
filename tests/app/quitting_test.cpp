// The real program quits in order on SIGTERM and on Ctrl-C: the account is written on the way
// out, and what it held is there again on the next start.
#include <gtest/gtest.h>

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

  /// Runs the game for a few seconds, then sends it `signal`; the game's exit code, with its
  /// log in `log`.
  std::optional<int> RunUntil(const char* signal, std::string& log) {
    const std::vector<std::string> arguments = {
        "timeout", "--preserve-status",    "-s",     signal,
        "8",       KORDO_BIN_DIR "/kordo", "--home", home.Path().string()};
    auto process = platform::Process::Start(
        {.arguments = arguments, .environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    EXPECT_TRUE(process) << process.ErrorMessage();
    if (!process) return std::nullopt;
    process->Wait();
    for (const auto& line : process->TakeLines()) log += line.text + "\n";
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
  EXPECT_EQ(RunUntil("TERM", log), 0) << log;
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
  EXPECT_EQ(RunUntil("INT", log), 0) << log;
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
