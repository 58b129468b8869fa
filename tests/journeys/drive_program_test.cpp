// kordo-drive as a script runs it: commands on standard input, one answer a line on standard
// output, the log on standard error, and an exit status that says whether all went well.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/process/process.h"
#include "support/temp_folder.h"

namespace kordo::testing {
namespace {

// Runs the kordo-drive binary as a child process and compares what it leaves behind: its exit
// status, its answers and its log. Drive writes the script into the given folder, starts the
// program with a home inside that folder, waits for its end and sorts the captured lines by stream
// into a Run. The tests hand it a new TempFolder for each script, so no run sees another's home.
// exitCode stays empty when the process could not be started.
struct Run {
  std::optional<int> exitCode;
  std::vector<std::string> answers;  // standard output
  std::vector<std::string> errors;   // standard error
};

Run Drive(const TempFolder& folder, const std::string& script) {
  const auto file = folder / "script.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the shell opens it.
  std::ofstream(file) << script;
  // The shell only connects the script to standard input; every path is its own argument.
  auto process = platform::Process::Start(
      {.arguments = {"sh", "-c", "exec \"$0\" --home \"$1\" < \"$2\"", KORDO_BIN_DIR "/kordo-drive",
                     (folder / "home").string(), file.string()},
       .environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
  Run run;
  EXPECT_TRUE(process) << process.ErrorMessage();
  // The failure is already recorded above; the empty Run then also fails a caller's comparison
  // with an exit status.
  if (!process) return run;
  process->Wait();
  for (const auto& line : process->TakeLines()) {
    (line.stream == platform::OutputStream::Out ? run.answers : run.errors).push_back(line.text);
  }
  run.exitCode = process->ExitCode();
  return run;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(DriveProgram, AnswersEachCommandOnItsOwnLine) {
  TempFolder folder;
  const auto run = Drive(folder,
                         "# to the menu and a look around\n"
                         "until state GameStateMenu\n"
                         "\n"
                         "boxer clean\n"
                         "wait 0.5\n"
                         "controls\n"
                         "status\n"
                         "shot " +
                             (folder / "menu.png").string() + "\n");
  EXPECT_EQ(run.exitCode, 0) << Joined(run.errors);
  // Eight script lines give six answers, since the comment and the blank line get none: until is
  // 0, boxer 1, wait 2, controls 3, status 4 and shot 5. The assertion stops the test before a
  // shorter list could be indexed out of range.
  ASSERT_EQ(run.answers.size(), 6u) << Joined(run.answers);
  EXPECT_EQ(run.answers[0], "ok");
  EXPECT_TRUE(nlohmann::json::parse(run.answers[3]).is_array()) << run.answers[3];
  const auto status = nlohmann::json::parse(run.answers[4]);
  EXPECT_EQ(status["state"], "GameStateMenu");
  EXPECT_GT(status["seconds"].get<double>(), 0.5);
  for (const char* key : {"score", "streak", "lives", "spawned", "hit", "missed"}) {
    EXPECT_TRUE(status.contains(key)) << key;
  }
  // file_size throws when the picture is missing, which fails the test as well; the lower bound
  // rules out an empty file.
  EXPECT_GT(std::filesystem::file_size(folder / "menu.png"), 10000u);
  EXPECT_FALSE(run.errors.empty()) << "the log goes to standard error";
}

TEST(DriveProgram, StopsAtTheFirstFailedCommandAndExitsNonZero) {
  const struct {
    const char* script;
    const char* said;
  } cases[] = {
      {"until state GameStateMenu\nclick Nothing Here\nstatus\n",
       "line 2: nothing to click is called Nothing Here"},
      {"until state GameStateNowhere 3\nstatus\n", "line 1: GameStateNowhere not reached in 3 s"},
      {"dance\n", "line 1: unknown command 'dance'"},
      {"boxer sleepy\n", "line 1: usage: boxer clean|edge|wrong-hand|idle"},
      {"wait soon\n", "line 1: usage: wait SECONDS"},
      {"key F13\n", "line 1: usage: key A-Z"},
      {"start nowhere\n", "line 1: usage: start class"},
      {"until state GameStateMenu\nstart class No Such Class\n",
       "line 2: no class is called No Such Class"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    TempFolder folder;
    const auto run = Drive(folder, c.script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(Joined(run.errors).find(std::string("kordo-drive: ") + c.said), std::string::npos)
        << Joined(run.errors);
    // An answer to status holds this text. In the scripts that have a status after the failing
    // line, finding it would mean the program went on; an "ok" from an earlier command is allowed.
    for (const auto& answer : run.answers) EXPECT_EQ(answer.find("{\"state\""), std::string::npos);
  }
}

}  // namespace
}  // namespace kordo::testing
