#include "music/tools/madmom_process.h"

#include <cstdlib>
#include <utility>

#include "music/tools/ffmpeg_queue.h"
#include "music/tools/tool_run.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri {
namespace {

constexpr const char* kProcessError = "Process error";

}  // namespace

void MadmomProcess::Awake() {
  processPath = *BinaryPath;
  *madmonOutputPath = AudioTools::AnalysisTempFolder();
}

std::filesystem::path MadmomProcess::ResultPath(const std::filesystem::path& musicPath) {
  return std::filesystem::path(*madmonOutputPath) / (musicPath.stem().string() + ".madmom.txt");
}

std::vector<std::string> MadmomProcess::CreateCommandArgs(const std::filesystem::path& musicPath,
                                                          const std::filesystem::path& outputPath) {
  return {"--beats_per_bar",
          "4",
          "single",
          AudioTools::FileArgument(musicPath),
          "-o",
          AudioTools::FileArgument(outputPath),
          "-j",
          "1"};
}

void MadmomProcess::Apply(const SongToAnalyse& song, ProgressRange, ToolDone onDone,
                          ToolFailed onError) {
  if (busy_) {
    StopRoutine(running_);
    busy_ = false;
    if (runningError_) std::exchange(runningError_, {})("Replaced by a newer analysis");
  }
  busy_ = true;
  runningError_ = onError;
  running_ = StartRoutine(Run(song, std::move(onDone), onError));
  // A runner that is switched off cannot run the tool: that too is an answer.
  if (running_ == 0) {
    busy_ = false;
    runningError_ = {};
    if (onError) onError(kProcessError);
  }
}

engine::Routine MadmomProcess::Run(SongToAnalyse song, ToolDone onDone, ToolFailed onError) {
  const auto resultPath = ResultPath(song.filePath);
  const std::string progressPath = *madmonOutputPath + outputFileName;
  (void)platform::Remove(resultPath);
  (void)platform::Remove(progressPath);

  platform::ProcessOptions options;
  options.arguments = CreateCommandArgs(song.filePath, resultPath);
  options.arguments.insert(options.arguments.begin(), processPath);
  options.lowerPriority = true;
  options.environment.emplace_back("PROGRESS_PATH", progressPath);
  // The tracker may decode with the converter, so its folder joins the search path.
  const auto converterFolder = std::filesystem::path(*FFmpegQueue::binaryPath).parent_path();
  if (!converterFolder.empty()) {
    const char* inherited = std::getenv("PATH");
    options.environment.emplace_back(
        "PATH", std::string(inherited ? inherited : "") + ":" + converterFolder.string());
  }
  platform::Log::Info("{}", AudioTools::CommandLine(options.arguments));
  platform::Log::Info("Waiting for madmom");

  auto outcome = std::make_shared<AudioTools::ToolOutcome>();
  co_await RunTool(std::move(options), outcome);
  platform::Log::Info("Madmom finished : error code= {}", outcome->exitCode);

  _resultEntries = AudioTools::ReadResultLines(resultPath);
  (void)platform::Remove(resultPath);
  busy_ = false;
  runningError_ = {};
  // A tracker that wrote its lines may still end with a complaint; one that was killed or never
  // started has failed, whatever it left.
  if (outcome->started && outcome->exitCode != -1 && !_resultEntries.empty()) {
    if (onDone) onDone(_resultEntries);
    co_return;
  }
  platform::Log::Warning("The beat tracker failed on {}: {}", song.filePath.string(),
                         AudioTools::Tail(*outcome));
  if (onError) onError(kProcessError);
}

}  // namespace Zentri
