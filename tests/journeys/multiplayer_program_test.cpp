// Three games and the room service as separate programs on the loopback, played from the menus
// by kordo-drive at three times real time. Each run takes a minute or more of real time, so the
// suite is a soak.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/process/process.h"
#include "support/temp_folder.h"

namespace kordo::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPace = "3";

platform::Process StartRooms(std::uint16_t port, int& portOut) {
  auto process = platform::Process::Start({.arguments = {KORDO_BIN_DIR "/kordo-rooms", "--listen",
                                                         "127.0.0.1:" + std::to_string(port)}});
  EXPECT_TRUE(process) << process.ErrorMessage();
  const std::regex listening(R"(listening on .*:(\d+))");
  for (int i = 0; i < 500 && portOut == 0; ++i) {
    for (const auto& line : process->TakeLines()) {
      std::smatch match;
      if (std::regex_search(line.text, match, listening)) portOut = std::stoi(match[1]);
    }
    std::this_thread::sleep_for(10ms);
  }
  return std::move(*process);
}

platform::Process Game(const TempFolder& folder, const std::string& name, int port,
                       const std::string& script) {
  const auto file = folder / (name + ".txt");
  std::ofstream(file) << script;
  auto process = platform::Process::Start(
      {.arguments = {"sh", "-c",
                     "exec \"$0\" --home \"$1\" --pace \"$2\" --set \"roomServer=$3\" < \"$4\"",
                     KORDO_BIN_DIR "/kordo-drive", (folder / name).string(), kPace,
                     "127.0.0.1:" + std::to_string(port), file.string()}});
  EXPECT_TRUE(process) << process.ErrorMessage();
  return std::move(*process);
}

const std::string kHost =
    "until state GameStateMenu\nclick Box together\nwait 1\nclick Host\nwait 20\n"
    "click I'm ready\nwait 6\nclick Start the class\nboxer clean\n"
    "until state GameStateExercise 60\n";
const std::string kGuest =
    "until state GameStateMenu\nwait 6\nclick Box together\nwait 3\nclick Join\nwait 4\n"
    "click I'm ready\nboxer clean\nuntil state GameStateExercise 120\n";
const std::string kToResults = "until state GameStateExerciseResults 400\nstatus\n";

/// The last result the game stored in its account.
nlohmann::json LastResult(const TempFolder& folder, const std::string& name) {
  for (const auto& file : std::filesystem::directory_iterator(folder / name / "data")) {
    if (!file.path().string().ends_with("_account.json")) continue;
    const auto account = nlohmann::json::parse(std::ifstream(file.path()));
    const auto& results = account["data"]["profiles"][0]["workoutResults"];
    if (!results.empty()) return results.back();
  }
  return {};
}

std::string Output(platform::Process& process) {
  std::string all;
  for (const auto& line : process.TakeLines()) all += line.text + "\n";
  return all;
}

/// The answers of the script's `status` commands, in order.
std::vector<nlohmann::json> Statuses(const std::string& output) {
  std::vector<nlohmann::json> statuses;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("{\"state\"")) continue;
    statuses.push_back(nlohmann::json::parse(line));
  }
  return statuses;
}

TEST(MultiplayerSoak, ThreeGamesPlayOneClassToTheSameRankingAndADroppedOneHoldsNobodyUp) {
  TempFolder folder;
  int port = 0;
  auto rooms = StartRooms(0, port);
  ASSERT_GT(port, 0);
  auto host = Game(folder, "host", port, kHost + kToResults);
  auto guest = Game(folder, "guest", port, kGuest + kToResults);
  // The third is killed in the middle of the class.
  auto dropped = Game(folder, "dropped", port, kGuest + "wait 30\n" + kToResults);
  // The class is well under way on every game after 40 s of real time.
  std::this_thread::sleep_for(40s);
  dropped.Kill();
  host.Wait();
  guest.Wait();
  EXPECT_EQ(host.ExitCode(), 0) << Output(host);
  EXPECT_EQ(guest.ExitCode(), 0) << Output(guest);
  const auto hostResult = LastResult(folder, "host");
  const auto guestResult = LastResult(folder, "guest");
  EXPECT_TRUE(hostResult["completed"].get<bool>());
  EXPECT_TRUE(guestResult["completed"].get<bool>());
  EXPECT_GT(hostResult["kordo"]["score"].get<int>(), 0);
  EXPECT_EQ(hostResult["kordo"]["score"], guestResult["kordo"]["score"]);
  rooms.Kill();
}

TEST(MultiplayerSoak, WhenTheServiceGoesTheClassEndsAndItsResultIsKept) {
  TempFolder folder;
  int port = 0;
  auto rooms = StartRooms(0, port);
  ASSERT_GT(port, 0);
  // The host opens its pause menu in the middle of the match: the class runs on for everyone.
  auto host = Game(folder, "host", port,
                   kHost +
                       "wait 10\nback\nwait 2\nstatus\nwait 6\nstatus\nback\nwait 12\n"
                       "until state GameStateMenu 120\n");
  auto guest = Game(folder, "guest", port, kGuest + "wait 30\nuntil state GameStateMenu 120\n");
  // Both are in the class well before a minute of real time; then the service goes.
  std::this_thread::sleep_for(45s);
  rooms.Kill();
  host.Wait();
  guest.Wait();
  const auto hostOutput = Output(host);
  EXPECT_EQ(host.ExitCode(), 0) << hostOutput;
  EXPECT_EQ(guest.ExitCode(), 0) << Output(guest);
  const auto paused = Statuses(hostOutput);
  ASSERT_EQ(paused.size(), 2u) << hostOutput;
  EXPECT_EQ(paused[1]["state"], "GameStateExercise");
  EXPECT_GT(paused[1]["spawned"].get<int>(), paused[0]["spawned"].get<int>())
      << "cues go on coming while the menu is open";
  for (const char* name : {"host", "guest"}) {
    const auto result = LastResult(folder, name);
    ASSERT_FALSE(result.is_null()) << name;
    EXPECT_FALSE(result["completed"].get<bool>()) << name;
  }
}

}  // namespace
}  // namespace kordo::testing
