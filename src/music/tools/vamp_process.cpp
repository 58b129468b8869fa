/*
 * Runs a command-line analysis host for one plug-in at a time and turns its result file into lines
 * for the caller. Apply ends any run still under way, records the new one and starts Run, which
 * awaits the tool and then answers through the completion event or the error callback.
 * isProcessComplete and runningError_ describe the current run and change together, so that a
 * replaced run is told exactly once.
 */
#include "music/tools/vamp_process.h"

#include <atomic>
#include <utility>

#include "music/tools/tool_run.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {
namespace {

// Shared by all runners, so each run gets a number of its own: the first writes vampOutput-1.txt,
// the next vampOutput-2.txt, whichever runner starts it.
std::atomic<unsigned> runCount{0};

}  // namespace

std::string AnalysisErrorText() {
  const std::string english = "There was an error analyzing the music file.";
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString("PROCESOR_ANALYSISERROR", english, "VampProcess")
                 : english;
}

void VampProcess::Awake() {
  vampToolPath = *defaultToolPath;
  vampPluginPath = *defaultPluginPath;
}

std::vector<std::string> VampProcess::CreateCommandArgs(
    std::string_view pluginId, const std::filesystem::path& musicFile,
    const std::filesystem::path& resultFile) const {
  // The program itself is not in this list; Run puts it in front.
  return {"-d",          std::string(pluginId), AudioTools::FileArgument(musicFile), "-w", "csv",
          "--csv-force", "--csv-one-file",      AudioTools::FileArgument(resultFile)};
}

void VampProcess::Report(ProgressRange range, float t) const {
  // A range of 0.2 to 0.6 reports 0.2 for t = 0 and 0.6 for t = 1.
  if (onProgress) onProgress(range.from + (range.to - range.from) * t);
}

void VampProcess::Apply(std::string_view pluginId, const std::filesystem::path& musicFile,
                        ProgressRange progress, ToolDone onDone, ToolFailed onError) {
  if (!isProcessComplete) {
    StopRoutine(running_);
    isProcessComplete = true;
    // The field is emptied before the call, so the old run's error callback cannot be reached
    // through it a second time.
    if (runningError_) std::exchange(runningError_, {})("Replaced by a newer analysis");
  }
  // The run's state is set before the routine starts, because Run resets it at its end; set
  // afterwards, it could mark a finished run as active.
  isProcessComplete = false;
  toolMissing_ = false;
  runningError_ = onError;
  // The plug-in id is copied into a string because the view may not outlive this call, while the
  // routine goes on for many frames.
  running_ =
      StartRoutine(Run(std::string(pluginId), musicFile, progress, std::move(onDone), onError));
  // A runner that is switched off cannot run the tool: that too is an answer.
  if (running_ == 0) {
    isProcessComplete = true;
    runningError_ = {};
    if (onError) onError(AnalysisErrorText());
  }
}

engine::Routine VampProcess::Run(std::string pluginId, std::filesystem::path musicFile,
                                 ProgressRange progress, ToolDone onDone, ToolFailed onError) {
  Report(progress, 0);
  const auto folder = AudioTools::AnalysisTempFolder();
  outputPath = folder + "vampOutput-" + std::to_string(++runCount) + ".txt";
  (void)platform::Remove(outputPath);
  // A new event drops the listeners of the run before, whose onDone would otherwise be called
  // again.
  _completeEvent = engine::Event<>();
  // The lines are read when the event fires, not now, so _resultEntries must be filled before
  // Invoke.
  if (onDone) _completeEvent.Add([this, onDone] { onDone(_resultEntries); });

  platform::ProcessOptions options;
  options.arguments = CreateCommandArgs(pluginId, musicFile, outputPath);
  options.arguments.insert(options.arguments.begin(), vampToolPath);
  if (!vampPluginPath.empty()) options.environment.emplace_back("VAMP_PATH", vampPluginPath);

  auto outcome = std::make_shared<AudioTools::ToolOutcome>();
  co_await RunTool(std::move(options), outcome);
  // The run counts as over before any result callback, so an Apply made from one does not stop
  // this routine or report it as replaced.
  isProcessComplete = true;
  runningError_ = {};
  // Both a zero exit code and a file are required. A file without lines still succeeds, with an
  // empty list.
  if (!outcome->Succeeded() || !platform::IsFile(outputPath)) {
    // Only a program that could not start counts as missing; one that ran and failed does not.
    toolMissing_ = !outcome->started;
    platform::Log::Warning("The Vamp host failed with {} on {} (exit {}): {}", pluginId,
                           musicFile.string(), outcome->exitCode, AudioTools::Tail(*outcome));
    (void)platform::Remove(outputPath);
    if (onError) onError(AnalysisErrorText());
    co_return;
  }
  Report(progress, 1);
  _resultEntries = AudioTools::ReadResultLines(outputPath);
  (void)platform::Remove(outputPath);
  _completeEvent.Invoke();
}

}  // namespace Zentri
