// The Vamp host: runs one analysis plug-in (energy, segmenter, tempo tracker) over a song and
// hands back its CSV lines. Each run writes a result file of its own in the analysis folder, so
// runners that work at the same time never read each other's results. Destroying the runner
// mid-run ends the tool.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/statics.h"
#include "music/beats/analysis_tools.h"

namespace Zentri {

class VampProcess : public engine::Component, public VampRunner {
 public:
  /// The host program and the folder of its plug-ins (empty: the host's own search path). A
  /// name without "/" is looked up on the PATH. Set from the settings.
  static inline engine::Static<std::string> defaultToolPath{std::string("kordo-vamp")};
  static inline engine::Static<std::string> defaultPluginPath;

  std::vector<std::string> _resultEntries;
  std::string outputPath;
  std::string vampToolPath;
  std::string vampPluginPath;
  /// True when no run is under way.
  bool isProcessComplete = true;
  /// The listeners of the current run's success; made anew for each run.
  engine::Event<> _completeEvent;
  /// Told the whole analysis's progress, mapped into the run's range: its start and its end.
  std::function<void(float)> onProgress;

  void Awake() override;

  /// Exactly one callback follows on the main thread: the result lines, or the localised
  /// analysis error when the tool cannot start, fails, is killed or writes no file. Another
  /// running run of this runner is ended first and told so.
  void Apply(std::string_view pluginId, const std::filesystem::path& musicFile,
             ProgressRange progress, ToolDone onDone, ToolFailed onError) override;

  std::string_view MissingToolSetting() const override {
    return toolMissing_ ? kVampHostSetting : std::string_view();
  }

  std::vector<std::string> CreateCommandArgs(std::string_view pluginId,
                                             const std::filesystem::path& musicFile,
                                             const std::filesystem::path& resultFile) const;

 private:
  engine::Routine Run(std::string pluginId, std::filesystem::path musicFile, ProgressRange progress,
                      ToolDone onDone, ToolFailed onError);
  void Report(ProgressRange range, float t) const;

  engine::RoutineId running_{};
  ToolFailed runningError_;
  bool toolMissing_ = false;
};

/// The localised sentence a failed analysis shows the player.
std::string AnalysisErrorText();

}  // namespace Zentri
