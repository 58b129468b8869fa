/*
 * Runs prober processes through a first-in, first-out queue with a fixed number of slots. Queue
 * adds a job and calls StartNext, which starts a Run routine for each free slot; Run gives its
 * slot back when its tool ends and calls StartNext again, so the queue drains itself. The shared
 * state is waiting_ and running_.
 */
#include "music/tools/ffprobe_queue.h"

#include <utility>

#include "music/tools/tool_run.h"
#include "platform/log/log.h"

namespace Zentri {
namespace {

std::string Trimmed(const std::string& text) {
  const auto blank = " \t\r\n";
  const auto first = text.find_first_not_of(blank);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

JobAudioDuration::JobAudioDuration(std::string filepath,
                                   std::function<void(const std::string&)> onFinished)
    : _filepath(std::move(filepath)) {
  // Assigned in the body because the member belongs to the base class and cannot stand in this
  // initializer list.
  _onFinished = std::move(onFinished);
}

std::vector<std::string> JobAudioDuration::GetCommand() const {
  // These options make the tool print the bare number, without section wrappers or a key name.
  return {"-v",
          "fatal",
          "-show_entries",
          "format=duration",
          "-of",
          "default=noprint_wrappers=1:nokey=1",
          AudioTools::LocalFileArgument(_filepath)};
}

void FFprobeQueue::Awake() {
  *instance = this;
}

void FFprobeQueue::OnDestroy() {
  // Clears the pointer only if it still names this object, so another queue that has registered
  // since stays reachable.
  if (*instance == this) *instance = nullptr;
}

void FFprobeQueue::Queue(std::shared_ptr<FFprobeJob> job) {
  if (!job) return;
  waiting_.push_back(std::move(job));
  StartNext();
}

void FFprobeQueue::StartNext() {
  // With six jobs queued and none running, four start and two wait. The slot is counted before the
  // routine starts, because Run gives it back.
  while (running_ < kMostAtOnce && !waiting_.empty()) {
    auto job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    if (StartRoutine(Run(job)) != 0) continue;
    // A prober that is switched off answers with nothing, as for a file it cannot read.
    --running_;
    if (job->_onFinished) job->_onFinished({});
  }
}

engine::Routine FFprobeQueue::Run(std::shared_ptr<FFprobeJob> job) {
  // Also when the routine ends early with its object, the slot is given back.
  struct Slot {
    int* running;
    void Release() {
      // Clearing the pointer makes a second call do nothing, so the destructor does not count down
      // again after the explicit release.
      if (auto* count = std::exchange(running, nullptr)) --*count;
    }
    ~Slot() { Release(); }
  } slot{&running_};
  platform::ProcessOptions options;
  options.arguments = job->GetCommand();
  options.arguments.insert(options.arguments.begin(), *BinaryPath);
  platform::Log::Info("FFprobe start: {}", AudioTools::CommandLine(options.arguments));

  auto outcome = std::make_shared<AudioTools::ToolOutcome>();
  co_await RunTool(std::move(options), outcome);
  // A tool that failed says nothing the caller could read as a duration.
  job->_message = outcome->Succeeded() ? Trimmed(outcome->output) : std::string();
  if (!outcome->Succeeded()) {
    platform::Log::Warning("The prober failed (exit {}): {}", outcome->exitCode,
                           AudioTools::Tail(*outcome));
  }
  // The slot must be free before StartNext looks for one, and the next job is started before this
  // one's callback runs.
  slot.Release();
  StartNext();
  if (job->_onFinished) job->_onFinished(job->_message);
}

}  // namespace Zentri
