/*
 * Outside tools are run here as routines, with helpers for their arguments, progress, result files
 * and log text. RunTool polls the process once a frame, moves its output into a shared ToolOutcome
 * and sets the exit code last, so a caller reads the outcome after the await. RunAside waits the
 * same way on a thread instead of a process. The remaining functions keep no state between calls.
 */
#include "music/tools/tool_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <system_error>
#include <thread>

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "platform/threads/work_tracker.h"

namespace Zentri::AudioTools {

engine::Routine RunTool(platform::ProcessOptions options, std::shared_ptr<ToolOutcome> outcome,
                        WhileRunning whileRunning) {
  const auto start = std::chrono::steady_clock::now();
  auto started = platform::Process::Start(std::move(options));
  if (!started) {
    outcome->started = false;
    outcome->startError = started.ErrorMessage();
    co_return;
  }
  outcome->started = true;
  platform::Process process = std::move(started).Value();
  // Captures by reference are sound here: the process and the outcome pointer live in the
  // routine's frame, which lasts across the awaits. The text is copied into the joined output
  // before it is moved into the list.
  const auto gather = [&process, &outcome] {
    for (auto& line : process.TakeLines()) {
      outcome->output += line.text;
      outcome->lines.push_back(std::move(line.text));
    }
  };
  while (!process.Exited()) {
    gather();
    if (whileRunning) {
      whileRunning(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    co_await engine::NextFrame();
  }
  // Lines that arrived between the last poll and the exit are still waiting, so one more gathering
  // is needed or the tool's final words would be lost.
  gather();
  outcome->exitCode = process.ExitCode().value_or(-1);
}

engine::Routine RunAside(std::function<void()> work) {
  // The flag is shared because either side may outlive the other. The release store pairs with the
  // acquire load below, which makes everything the work wrote visible to the routine.
  auto done = std::make_shared<std::atomic<bool>>(false);
  // Detached, so that a runner destroyed meanwhile does not wait for it; it holds all it uses.
  std::thread([work = std::move(work), done] {
    const platform::WorkTracker::Busy busy;
    work();
    done->store(true, std::memory_order_release);
  }).detach();
  co_await engine::Until([done] { return done->load(std::memory_order_acquire); });
}

float EstimatedShare(double seconds, double expectedSeconds) {
  // Most of the way at the expected time, and on towards the ceiling after it.
  constexpr double kCeiling = 0.97;
  if (seconds <= 0) return 0;
  // The floor keeps the division away from zero. With 10 seconds expected, 10 seconds give about
  // 0.88 and 20 seconds about 0.96.
  const double expected = std::max(expectedSeconds, 0.1);
  return static_cast<float>(kCeiling * (1 - std::exp(-2.4 * seconds / expected)));
}

std::string FileArgument(const std::filesystem::path& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  if (error) absolute = std::filesystem::current_path(error) / path;
  return absolute.lexically_normal().string();
}

std::string LocalFileArgument(const std::filesystem::path& path) {
  return "file:" + FileArgument(path);
}

std::string AnalysisTempFolder() {
  const std::string folder = Tools::DataFolders::Writable().string() + "/Temp/";
  // A failure is only logged and the path is returned all the same, so callers cannot tell from
  // the result that the folder is missing.
  if (auto made = platform::CreateFolders(folder); !made) {
    platform::Log::Error("The analysis folder {} cannot be made: {}", folder, made.ErrorMessage());
  }
  return folder;
}

std::vector<std::string> ReadResultLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // getline removes only the newline, so a file with CRLF ends leaves a carriage return. It goes
    // first, so that a line holding nothing else counts as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string CommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  return line;
}

std::string Tail(const ToolOutcome& outcome, std::size_t lines) {
  if (!outcome.started) return outcome.startError;
  std::string text;
  // Sizes are compared before subtracting, since the unsigned difference would wrap for a short
  // output. With 12 lines and a limit of 5, the text starts at index 7.
  const std::size_t from = outcome.lines.size() > lines ? outcome.lines.size() - lines : 0;
  for (std::size_t i = from; i < outcome.lines.size(); ++i) {
    if (!text.empty()) text += " | ";
    text += outcome.lines[i];
  }
  return text;
}

}  // namespace Zentri::AudioTools
