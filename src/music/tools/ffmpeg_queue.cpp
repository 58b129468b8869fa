#include "music/tools/ffmpeg_queue.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "music/tools/tool_run.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri {

FFmpegJob::FFmpegJob(std::string inputPath, std::string outputPath,
                     std::function<void(FFmpegJob&)> onFinished)
    : _inputPath(std::move(inputPath)),
      _outputPath(std::move(outputPath)),
      _onFinished(std::move(onFinished)) {}

FFmpegJobConvert::FFmpegJobConvert(std::string inputPath, std::string outputPath,
                                   std::function<void(FFmpegJob&)> onFinished)
    : FFmpegJob(std::move(inputPath), std::move(outputPath), std::move(onFinished)) {}

std::string FFmpegJobConvert::PartialPath() const {
  // Two conversions into one output each write a file of their own; the last to finish wins.
  return _outputPath + "." + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".part";
}

std::vector<std::string> FFmpegJobConvert::GetCommand() const {
  using AudioTools::LocalFileArgument;
  // The partial file has no telling extension, so the container is named.
  return {"-y",        "-nostdin",
          "-loglevel", "error",
          "-i",        LocalFileArgument(_inputPath),
          "-vn",       "-ar",
          "44100",     "-acodec",
          "pcm_s16le", "-f",
          "wav",       LocalFileArgument(PartialPath())};
}

void FFmpegJobConvert::Finish(bool toolSucceeded) {
  const std::filesystem::path partial = PartialPath();
  const auto size = platform::FileSize(partial);
  _succeeded = toolSucceeded && size && *size > 0;
  if (_succeeded) {
    if (auto moved = platform::Rename(partial, _outputPath); !moved) {
      _message += moved.ErrorMessage();
      _succeeded = false;
    }
  }
  if (!_succeeded) {
    (void)platform::Remove(partial);
    // The output names this conversion's result: an older file there must not pass for it.
    (void)platform::Remove(_outputPath);
  }
}

void FFmpegQueue::Awake() {
  *instance = this;
}

void FFmpegQueue::OnDestroy() {
  if (*instance == this) *instance = nullptr;
}

// A job is called back once; letting go of the callback then frees whatever it holds, the job
// itself included.
void FFmpegQueue::CallBack(FFmpegJob& job) {
  if (auto callback = std::exchange(job._onFinished, nullptr)) callback(job);
}

void FFmpegQueue::Queue(std::shared_ptr<FFmpegJob> job) {
  if (!job) return;
  if (StartRoutine(Run(job)) != 0) return;
  // A converter that is switched off converts nothing, and says so.
  job->_message = "The converter is not running";
  job->Finish(false);
  CallBack(*job);
}

engine::Routine FFmpegQueue::Run(std::shared_ptr<FFmpegJob> job) {
  const auto output = std::filesystem::path(job->_outputPath).parent_path();
  if (!output.empty()) {
    if (auto made = platform::CreateFolders(output); !made) {
      platform::Log::Error("{}", made.ErrorMessage());
    }
  }
  platform::ProcessOptions options;
  options.arguments = job->GetCommand();
  options.arguments.insert(options.arguments.begin(), *binaryPath);
  platform::Log::Info("FFMPEG start: {}", AudioTools::CommandLine(options.arguments));

  auto outcome = std::make_shared<AudioTools::ToolOutcome>();
  co_await RunTool(std::move(options), outcome);
  job->_message = outcome->started ? outcome->output : outcome->startError;
  job->_toolMissing = !outcome->started;
  if (!outcome->Succeeded()) {
    platform::Log::Warning("The converter failed on {} (exit {}): {}", job->_inputPath,
                           outcome->exitCode, AudioTools::Tail(*outcome));
  }
  // Moving the finished file into place, or clearing a failed one away, off the main thread.
  co_await AudioTools::RunAside(
      [job, succeeded = outcome->Succeeded()] { job->Finish(succeeded); });
  co_await engine::NextFrame();
  CallBack(*job);
  platform::Log::Info("FFMEG done");
}

bool FFmpegQueue::ExtractDurationFromFFmpegOutput(std::string_view output, int& minutes,
                                                  int& seconds) {
  minutes = -1;
  seconds = -1;
  constexpr std::string_view kMarker = "Duration: ";
  constexpr std::size_t kLength = 11;  // "xx:xx:xx.xx"
  const auto at = output.find(kMarker);
  if (at == std::string_view::npos || output.size() - at - kMarker.size() < kLength) return false;
  const auto text = output.substr(at + kMarker.size(), kLength);
  int parts[4] = {};
  std::size_t count = 0, start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ':' && text[i] != '.') continue;
    if (count == 4) return false;
    const auto part = text.substr(start, i - start);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return false;
    ++count;
    start = i + 1;
  }
  if (count != 4) return false;
  minutes = parts[0] * 60 + parts[1];
  seconds = parts[2];
  return true;
}

}  // namespace Zentri
