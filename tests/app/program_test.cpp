// The real program on a machine that lacks something: one clear line says what is missing, and
// only a missing sound device lets the game go on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace kordo {
namespace {

struct Outcome {
  std::optional<int> exitCode;
  std::vector<std::string> errors;  // standard error, line by line
};

/// Runs kordo (under `timeout` when it should be stopped with SIGTERM after a few seconds).
Outcome RunKordo(std::vector<std::pair<std::string, std::string>> environment,
                 bool stopAfterAWhile) {
  const std::string home = ::testing::TempDir() + "kordo-program-home";
  std::vector<std::string> arguments;
  if (stopAfterAWhile) arguments = {"timeout", "-s", "TERM", "4"};
  for (const char* a : {KORDO_BIN_DIR "/kordo", "--home"}) arguments.emplace_back(a);
  arguments.push_back(home);
  // The game under the leak checker reports what the display's libraries keep at exit; these
  // tests are about what it says, not about leaks.
  environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  auto process = platform::Process::Start({.arguments = arguments, .environment = environment});
  EXPECT_TRUE(process) << process.ErrorMessage();
  Outcome run;
  if (!process) return run;
  process->Wait();
  for (const auto& line : process->TakeLines()) {
    if (line.stream == platform::OutputStream::Error) run.errors.push_back(line.text);
  }
  run.exitCode = process->ExitCode();
  return run;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(Program, WithNoDisplayItSaysSoInOneLineAndStops) {
  const Outcome run = RunKordo({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false);
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.errors.size(), 1u) << Joined(run.errors);
  EXPECT_EQ(run.errors[0].rfind("kordo: no display", 0), 0u) << run.errors[0];
}

class ProgramOnADisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
  }
};

TEST_F(ProgramOnADisplay, WithNoUsableOpenGlItSaysSoInOneLineAndStops) {
  // The driver then offers nothing newer than OpenGL 2.1, too old for the game.
  const Outcome run =
      RunKordo({{"MESA_GL_VERSION_OVERRIDE", "2.1"}, {"MESA_GLSL_VERSION_OVERRIDE", "120"}}, false);
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.errors.size(), 1u) << Joined(run.errors);
  EXPECT_EQ(run.errors[0].rfind("kordo: ", 0), 0u) << run.errors[0];
  EXPECT_NE(run.errors[0].find("OpenGL"), std::string::npos) << run.errors[0];
}

TEST_F(ProgramOnADisplay, WithNoSoundDeviceItSaysSoOnceAndPlaysOn) {
  const Outcome run = RunKordo({{"SDL_AUDIODRIVER", "no-such-driver"}}, true);
  EXPECT_EQ(run.exitCode, 124) << "still running when stopped:\n" << Joined(run.errors);
  EXPECT_EQ(CountContaining(run.errors, "No sound"), 1) << Joined(run.errors);
  EXPECT_EQ(CountContaining(run.errors, "error"), 0) << Joined(run.errors);
}

}  // namespace
}  // namespace kordo
