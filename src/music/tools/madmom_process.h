// The downbeat tracker: finds the beats of a song and each beat's place in its bar. The tool
// runs at a lower priority while the routine polls it once a frame; its result lines, "time TAB
// position", are read from the file it writes into the analysis folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/statics.h"
#include "music/beats/analysis_tools.h"

namespace Zentri {

class MadmomProcess : public engine::Component, public BeatTrackerRunner {
 public:
  /// The tracker program; a name without "/" is looked up on the PATH. Set from the settings.
  static inline engine::Static<std::string> BinaryPath{std::string("kordo-beats")};
  /// The analysis folder, the writable data folder + "/Temp/"; set when a runner wakes.
  static inline engine::Static<std::string> madmonOutputPath;
  static inline const std::string outputFileName = "MadmomOutput.txt";

  /// The last run's result lines.
  std::vector<std::string> _resultEntries;
  std::string processPath;
  /// Told the whole analysis's progress, mapped into the run's range, once a frame while the
  /// tracker runs. The tracker tells nothing of how far it has come, so the share is estimated
  /// from the time it has taken against the time a song of that length takes.
  std::function<void(float)> onProgress;

  void Awake() override;

  /// Runs the tracker on the song's file; exactly one callback follows, on the main thread. A
  /// tool that cannot start, is killed, or writes no line is an error ("Process error"); another
  /// running run of this runner is ended first and told so.
  void Apply(const SongToAnalyse& song, ProgressRange progress, ToolDone onDone,
             ToolFailed onError) override;

  std::string_view MissingToolSetting() const override {
    return toolMissing_ ? kBeatTrackerSetting : std::string_view();
  }

  static std::vector<std::string> CreateCommandArgs(const std::filesystem::path& musicPath,
                                                    const std::filesystem::path& outputPath);
  /// Where the lines for this music file are written.
  static std::filesystem::path ResultPath(const std::filesystem::path& musicPath);

 private:
  engine::Routine Run(SongToAnalyse song, ProgressRange progress, ToolDone onDone,
                      ToolFailed onError);

  /// The run under way, if any, and who is waiting for it.
  bool busy_ = false;
  bool toolMissing_ = false;
  engine::RoutineId running_{};
  ToolFailed runningError_;
};

}  // namespace Zentri
