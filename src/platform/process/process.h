// An outside program run beside the game (audio converter, prober, beat tracker, URL opener):
// started from an argument vector without a shell, its output read line by line on a thread of
// its own and handed to the owner when the owner polls, and killed with everything it started
// when its handle goes away or the game quits.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/result.h"

namespace platform {

namespace detail {
struct ProcessState;
}

struct ProcessOptions {
  /// The program first, then its arguments; each reaches the program as one argument whatever
  /// characters it holds. A program without "/" is looked up on our PATH.
  std::vector<std::string> arguments{};
  /// Added to the inherited environment, replacing a variable of the same name.
  std::vector<std::pair<std::string, std::string>> environment{};
  /// Empty: the game's own working folder.
  std::filesystem::path workingFolder{};
  /// Runs at a lower scheduling priority, so that a long analysis does not slow the game.
  bool lowerPriority = false;
  /// The program outlives its handle: it is not killed when the handle goes away or the game
  /// quits, its output is dropped, and it does not hold the virtual clock (a URL opener that
  /// may start the player's browser).
  bool detached = false;
};

enum class OutputStream { Out, Error };

struct OutputLine {
  OutputStream stream;
  std::string text;  // without the line break

  bool operator==(const OutputLine&) const = default;
};

class Process {
 public:
  using LineHandler = std::function<void(const OutputLine& line)>;
  using ExitHandler = std::function<void(int exitCode)>;

  /// Fails with a sentence when the program cannot be found or run, or the working folder does
  /// not exist.
  static Result<Process> Start(ProcessOptions options);

  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  /// Kills the program and what it started, unless detached.
  ~Process();

  int Id() const;

  /// True once the program has ended and all it wrote has been read.
  bool Exited() const;
  /// Once exited: the program's exit code, or -1 when a signal ended it.
  std::optional<int> ExitCode() const;
  /// Once exited by a signal: its number.
  std::optional<int> TerminationSignal() const;

  /// Blocks until the program has exited or the time is up; true when it has exited.
  bool Wait(std::chrono::milliseconds timeout);
  void Wait();

  /// Ends the program and every process in its group at once. Safe to call at any time.
  void Kill();

  /// The lines written since the last call, both streams in the order they were read.
  std::vector<OutputLine> TakeLines();

  /// Handlers run inside Poll, on the thread that polls: each queued line, then once the exit.
  /// Without a line handler, lines stay queued for TakeLines.
  void OnLine(LineHandler handler);
  void OnExit(ExitHandler handler);
  void Poll();

  /// Kills every program still running that is not detached. The app calls it at shutdown.
  static void KillAll();

 private:
  Process(std::shared_ptr<detail::ProcessState> state, std::thread reader);
  void Release();

  std::shared_ptr<detail::ProcessState> state_;
  std::thread reader_;
  LineHandler onLine_;
  ExitHandler onExit_;
  bool exitDelivered_ = false;
};

}  // namespace platform
