// The audio converter: converts a player's MP3, M4A or Ogg file into the WAV that the analysis
// and the game read. Each job runs its own converter process at once, beside any others; its
// callback comes on the main thread once the tool has ended, whatever the outcome. A conversion
// that fails leaves no WAV behind, so a missing file is how a caller sees the failure.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri {

/// One converter run: input, output and what the tool said.
class FFmpegJob {
 public:
  std::string _inputPath;
  std::string _outputPath;
  /// The tool's output, every line appended without a separator; on a failed start, why.
  std::string _message;
  std::function<void(FFmpegJob&)> _onFinished;
  /// Set before the callback: whether the tool started and exited with 0.
  bool _succeeded = false;
  /// Set before the callback: the tool could not be started at all (missing, not a program).
  bool _toolMissing = false;

  FFmpegJob() = default;
  FFmpegJob(std::string inputPath, std::string outputPath,
            std::function<void(FFmpegJob&)> onFinished);
  virtual ~FFmpegJob() = default;

  /// The tool's arguments, each passed as one; the base has none.
  virtual std::vector<std::string> GetCommand() const { return {}; }
  /// Runs when the tool has ended, before the callback, on a thread of its own: it may touch
  /// files and the job, nothing of the engine.
  virtual void Finish(bool toolSucceeded) { _succeeded = toolSucceeded; }
};

/// Into a 44100 Hz, 16-bit signed little-endian PCM WAV at the output path, replacing a file
/// there. The tool writes beside it first; only a finished conversion takes the output's name.
class FFmpegJobConvert : public FFmpegJob {
 public:
  FFmpegJobConvert(std::string inputPath, std::string outputPath,
                   std::function<void(FFmpegJob&)> onFinished);

  std::vector<std::string> GetCommand() const override;
  void Finish(bool toolSucceeded) override;

  /// Where the tool writes until it has finished.
  std::string PartialPath() const;
};

class FFmpegQueue : public engine::Component {
 public:
  static inline engine::Static<FFmpegQueue*> instance{nullptr};
  /// The converter program; a name without "/" is looked up on the PATH. Set from the settings.
  static inline engine::Static<std::string> binaryPath{std::string("ffmpeg")};

  void Awake() override;
  void OnDestroy() override;

  /// Starts the job at once and returns; several run side by side.
  void Queue(std::shared_ptr<FFmpegJob> job);

  /// Reads the length the converter prints after "Duration: " as hh:mm:ss.cc: minutes (hours
  /// counted in) and whole seconds. False, with -1 in both, when there is none.
  static bool ExtractDurationFromFFmpegOutput(std::string_view output, int& minutes, int& seconds);

 private:
  static void CallBack(FFmpegJob& job);
  engine::Routine Run(std::shared_ptr<FFmpegJob> job);
};

}  // namespace Zentri
