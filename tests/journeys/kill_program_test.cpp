// The real game, played at random by kordo-drive, killed outright at random moments (as a save
// begins, and halfway through writing the account's file) and started again in the same home:
// it always opens the account as it was last saved whole, never a torn file and never a new
// account in place of a saved one.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/process/process.h"
#include "support/temp_folder.h"

namespace kordo::testing {
namespace {

using namespace std::chrono_literals;

// What the game logs at the start and the end of the account's save, and when it reads it.
constexpr const char* kSaveStarts = "ACCOUNT CLOUD SAVE STARTING";
constexpr const char* kSaved = "Account saved";
constexpr const char* kLoaded = "Account loaded";
constexpr const char* kCreated = "Creating new account";
// What the preloaded writer says as it dies halfway through a write of the account's file.
constexpr const char* kDiedInWrite = "Killed in the middle of a write";

std::uint64_t ChosenSeed() {
  if (const char* given = std::getenv("KORDO_SEED")) return std::strtoull(given, nullptr, 10);
  return std::random_device{}();
}

/// The files of the home that a save writes beside their own, or that were set aside as
/// unreadable.
std::vector<std::string> Leftovers(const std::filesystem::path& home, const char* ending) {
  std::vector<std::string> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home, ignored)) {
    const auto name = entry.path().filename().string();
    if (name.find(ending) != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

/// The account's own identity, read as the game keeps it; empty when there is no account file.
std::string AccountIdIn(const std::filesystem::path& home) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(home / "data", ignored)) {
    const auto name = entry.path().filename().string();
    if (!name.ends_with("_account.json")) continue;
    std::ifstream file(entry.path());
    const auto stored = nlohmann::json::parse(file, nullptr, false);
    if (stored.is_discarded()) return "torn";
    if (!stored.is_object() || !stored.contains("data") || !stored["data"].is_object()) {
      return "torn";
    }
    return stored["data"].value("accountId", "none");
  }
  return {};
}

struct Life {
  int pid = 0;
  std::vector<std::string> log;
  bool read = false;           // the account was loaded or made
  bool loaded = false;         // ... from its file
  bool created = false;        // ... anew
  int saved = 0;               // saves finished
  bool killedInSave = false;   // as a save began
  bool killedInWrite = false;  // halfway through writing the account
  std::optional<int> exitCode;
  std::optional<int> signal;
};

class KillProgram : public ::testing::Test {
 protected:
  /// Starts kordo-drive wandering from `seed`, and kills it once `moment` real seconds have
  /// passed, or at once when the save it is waiting for starts.
  Life LiveAndDie(std::uint64_t seed, std::chrono::milliseconds moment, int killAtSave) {
    return Live("until state GameStateMenu 300\nrandom 100000 " + std::to_string(seed) + "\n",
                moment, killAtSave);
  }
  /// Starts kordo-drive wandering from `seed` for `seconds` of game time and then quitting,
  /// which saves the account; it dies by itself halfway through writing the account's file
  /// the `save`th time, or is killed once `moment` real seconds have passed.
  Life DieInWrite(std::uint64_t seed, int seconds, std::chrono::milliseconds moment, int save) {
    return Live("until state GameStateMenu 300\nrandom " + std::to_string(seconds) + " " +
                    std::to_string(seed) + "\n",
                moment, 0, save);
  }
  /// Runs kordo-drive on `script` until it ends, or kills it as LiveAndDie does.
  Life Live(const std::string& commands, std::chrono::milliseconds moment, int killAtSave,
            int dieAtWrite = 0) {
    const auto script = folder / "script.txt";
    std::ofstream(script) << commands;
    std::vector<std::pair<std::string, std::string>> environment = {
        {"ASAN_OPTIONS", "detect_leaks=0"}};
    if (dieAtWrite > 0) {
      environment.insert(environment.end(), {{"LD_PRELOAD", KORDO_DIE_IN_WRITE},
                                             {"KORDO_DIE_WRITING", "_account.json"},
                                             {"KORDO_DIE_AT_WRITE", std::to_string(dieAtWrite)}});
    }
    auto process = platform::Process::Start(
        {.arguments = {"sh", "-c", "exec \"$0\" --home \"$1\" < \"$2\"",
                       KORDO_BIN_DIR "/kordo-drive", home.string(), script.string()},
         .environment = environment});
    Life life;
    EXPECT_TRUE(process) << process.ErrorMessage();
    if (!process) return life;
    life.pid = process->Id();
    const auto end = std::chrono::steady_clock::now() + moment;
    int savesStarted = 0;
    while (!process->Exited()) {
      for (auto& line : process->TakeLines()) {
        if (line.text.find(kSaveStarts) != std::string::npos && ++savesStarted == killAtSave) {
          process->Kill();
          life.killedInSave = true;
        }
        if (line.text.find(kSaved) != std::string::npos) ++life.saved;
        if (line.text.find(kLoaded) != std::string::npos) life.read = life.loaded = true;
        if (line.text.find(kCreated) != std::string::npos) life.read = life.created = true;
        if (line.text.find(kDiedInWrite) != std::string::npos) life.killedInWrite = true;
        life.log.push_back(std::move(line.text));
      }
      if (std::chrono::steady_clock::now() >= end) process->Kill();
      process->Wait(1ms);
    }
    for (auto& line : process->TakeLines()) {
      if (line.text.find(kDiedInWrite) != std::string::npos) life.killedInWrite = true;
      life.log.push_back(std::move(line.text));
    }
    life.exitCode = process->ExitCode();
    life.signal = process->TerminationSignal();
    return life;
  }

  static std::string Tail(const Life& life) {
    std::string text;
    const std::size_t from = life.log.size() > 60 ? life.log.size() - 60 : 0;
    for (std::size_t i = from; i < life.log.size(); ++i) text += life.log[i] + "\n";
    return text;
  }

  /// Kills the game `kills` times and checks every start after the first save.
  void Kill(int kills) {
    const auto seed = ChosenSeed();
    std::mt19937_64 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (KORDO_SEED repeats the run)");
    // The first life makes the account and saves it as it leaves.
    const auto first = Live("until state GameStateMenu 300\n", 120s, 0);
    ASSERT_EQ(first.exitCode, 0) << Tail(first);
    ASSERT_GT(first.saved, 0) << Tail(first);
    const std::string accountId = AccountIdIn(home);
    ASSERT_FALSE(accountId.empty());
    ASSERT_NE(accountId, "torn");
    for (int kill = 0; kill < kills; ++kill) {
      SCOPED_TRACE("life " + std::to_string(kill));
      // A third of the deaths come halfway through a write of the account's file: by turns
      // the first (the quit's save at the latest) and the second, if it comes before the kill.
      // Of the others half come at a random moment of the first seconds, from the start-up to
      // the play, and half the moment a save begins, the first or a later one.
      Life life;
      if (kill % 3 == 0) {
        const bool first = kill / 3 % 2 == 0;
        life = DieInWrite(random(), first ? 10 + static_cast<int>(random() % 110) : 100000, 20s,
                          first ? 1 : 2);
      } else {
        const bool atSave = random() % 2 == 0;
        const auto moment = std::chrono::milliseconds(atSave ? 20000 : 300 + random() % 12000);
        const int atWhichSave = atSave ? 1 + static_cast<int>(random() % 2) : 0;
        life = LiveAndDie(random(), moment, atWhichSave);
      }
      // Wandering that ends by itself before the kill is a finding of the random player's.
      EXPECT_EQ(life.signal, SIGKILL) << Tail(life);
      if (life.read) {
        EXPECT_TRUE(life.loaded) << "the saved account was not read\n" << Tail(life);
        EXPECT_FALSE(life.created) << "a new account replaced the saved one\n" << Tail(life);
      }
      for (const auto& line : life.log) {
        EXPECT_EQ(line.find("does not hold a stored record"), std::string::npos) << line;
      }
      EXPECT_TRUE(Leftovers(home, ".unreadable").empty()) << "a torn file was set aside";
      EXPECT_EQ(AccountIdIn(home), accountId) << "the account on disk is the one saved";
      if (life.killedInSave) ++killedInSaves;
      if (life.killedInWrite) ++killedInWrites;
      if (HasFailure()) return;
    }
    // A start after it all opens the same account and clears what the killed saves left.
    const auto last = LiveAndDie(1, 20s, 1);
    EXPECT_TRUE(last.loaded) << Tail(last);
    for (const auto& left : Leftovers(home, ".tmp")) {
      EXPECT_NE(left.find("." + std::to_string(last.pid) + "-"), std::string::npos)
          << left << " is left from an earlier life";
    }
  }
  int killedInSaves = 0;
  int killedInWrites = 0;

  TempFolder folder;
  std::filesystem::path home = folder / "home";
};

TEST_F(KillProgram, KilledAtRandomMomentsItStartsWithTheAccountLastSavedWhole) {
  Kill(6);
  EXPECT_GT(killedInWrites, 0) << "deaths halfway through writing the account";
}

class KillProgramSoak : public KillProgram {};

TEST_F(KillProgramSoak, KilledTwoHundredTimesItStartsWithTheAccountLastSavedWhole) {
  Kill(200);
  EXPECT_GT(killedInSaves, 20) << "deaths as a save begins";
  EXPECT_GT(killedInWrites, 20) << "deaths halfway through writing the account";
}

}  // namespace
}  // namespace kordo::testing
