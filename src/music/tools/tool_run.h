// One run of an outside audio tool, awaited from a routine: the program starts from an argument
// vector (no shell), its output is gathered as it comes, and the routine resumes once a frame
// until the program has ended. The program dies with the routine: a runner destroyed mid-run,
// or a game that quits, leaves no tool behind.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "platform/process/process.h"

namespace Zentri::AudioTools {

/// What a finished run left.
struct ToolOutcome {
  /// False when the program could not be started; `startError` says why.
  bool started = false;
  std::string startError;
  /// Once ended: the exit code, -1 when a signal ended it (killed counts as failed).
  int exitCode = -1;
  /// Every line of both streams in the order read, each appended without a separator.
  std::string output;
  /// The same lines kept apart, for logging a failure.
  std::vector<std::string> lines;

  bool Succeeded() const { return started && exitCode == 0; }
};

/// Told, once a frame while the program runs, the seconds of real time since it started (the
/// game's clock may stand still meanwhile).
using WhileRunning = std::function<void(double seconds)>;

/// Starts `options` and waits, a frame at a time, until the program has ended; fills `outcome`.
/// The routine's first check happens right after the start.
engine::Routine RunTool(platform::ProcessOptions options, std::shared_ptr<ToolOutcome> outcome,
                        WhileRunning whileRunning = {});

/// How far a tool that tells nothing of its progress has likely come, from 0 towards 1, after
/// `seconds` of a run expected to take `expectedSeconds`: it keeps moving however long the run
/// takes, and stays short of 1, which only the tool's end may show.
float EstimatedShare(double seconds, double expectedSeconds);

/// Runs `work` on a thread of its own and waits, a frame at a time, until it has finished: for
/// file work that may take long (replacing a large file frees all its blocks). What `work`
/// changes is safe to read once the routine goes on; it must hold what it uses.
engine::Routine RunAside(std::function<void()> work);

/// A file as one argument of a tool: made absolute, so that it can never be read as an option
/// (a leading "-") or as a protocol address ("concat:", "http:"), whatever its name holds.
std::string FileArgument(const std::filesystem::path& path);

/// The same for the converter and the prober, which also read addresses: the "file:" protocol
/// before the absolute path makes either tool read it as a plain local file.
std::string LocalFileArgument(const std::filesystem::path& path);

/// The folder the analysis tools write their results to: the writable data folder + "/Temp/",
/// made when missing.
std::string AnalysisTempFolder();

/// The non-empty lines of a tool's result file, without line ends; none when it is missing.
std::vector<std::string> ReadResultLines(const std::filesystem::path& path);

/// The arguments as one text, for the log.
std::string CommandLine(const std::vector<std::string>& arguments);

/// The last lines of a failed run, for the log.
std::string Tail(const ToolOutcome& outcome, std::size_t lines = 5);

}  // namespace Zentri::AudioTools
