#include "music/tools/madmom_process.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "music/tools/ffmpeg_queue.h"
#include "music/tools/tool_run.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri {
namespace {

constexpr const char* kProcessError = "Process error";
// What a run of the tracker takes, for the estimate of its progress: a start, and a share of
// the song's length (the stand-in's pace on one core; a slower tracker only moves slower).
constexpr double kTrackerStartSeconds = 0.3;
constexpr double kTrackerSecondsPerSongSecond = 0.01;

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

void MadmomProcess::Apply(const SongToAnalyse& song, ProgressRange progress, ToolDone onDone,
                          ToolFailed onError) {
  if (busy_) {
    StopRoutine(running_);
    busy_ = false;
    if (runningError_) std::exchange(runningError_, {})("Replaced by a newer analysis");
  }
  busy_ = true;
  toolMissing_ = false;
  runningError_ = onError;
  running_ = StartRoutine(Run(song, progress, std::move(onDone), onError));
  // A runner that is switched off cannot run the tool: that too is an answer.
  if (running_ == 0) {
    busy_ = false;
    runningError_ = {};
    if (onError) onError(kProcessError);
  }
}

engine::Routine MadmomProcess::Run(SongToAnalyse song, ProgressRange progress, ToolDone onDone,
                                   ToolFailed onError) {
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

  const double expected =
      kTrackerStartSeconds + kTrackerSecondsPerSongSecond * std::max(0.0f, song.lengthSeconds);
  const auto report = [this, progress](float share) {
    if (onProgress) onProgress(progress.from + (progress.to - progress.from) * share);
  };
  report(0);
  auto outcome = std::make_shared<AudioTools::ToolOutcome>();
  co_await RunTool(std::move(options), outcome, [report, expected](double seconds) {
    report(AudioTools::EstimatedShare(seconds, expected));
  });
  platform::Log::Info("Madmom finished : error code= {}", outcome->exitCode);

  _resultEntries = AudioTools::ReadResultLines(resultPath);
  (void)platform::Remove(resultPath);
  busy_ = false;
  runningError_ = {};
  // A tracker that wrote its lines may still end with a complaint; one that was killed or never
  // started has failed, whatever it left.
  if (outcome->started && outcome->exitCode != -1 && !_resultEntries.empty()) {
    report(1);
    if (onDone) onDone(_resultEntries);
    co_return;
  }
  toolMissing_ = !outcome->started;
  platform::Log::Warning("The beat tracker failed on {}: {}", song.filePath.string(),
                         AudioTools::Tail(*outcome));
  if (onError) onError(kProcessError);
}

}  // namespace Zentri
