// The audio prober: asks of a player's file how long it plays, for the file browsers and the
// playlist editor. A few probes run at once and the rest wait their turn in order, so a large
// folder never starts a process for every file; each callback comes on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri {

class FFprobeJob {
 public:
  /// Receives the tool's output, trimmed; empty when the tool failed or could not start.
  std::function<void(const std::string&)> _onFinished;
  std::string _message;

  virtual ~FFprobeJob() = default;
  /// The tool's arguments, each passed as one.
  virtual std::vector<std::string> GetCommand() const = 0;
};

/// The container's duration in seconds as a bare decimal number ("187.402313").
class JobAudioDuration : public FFprobeJob {
 public:
  std::string _filepath;

  JobAudioDuration(std::string filepath, std::function<void(const std::string&)> onFinished);
  std::vector<std::string> GetCommand() const override;
};

class FFprobeQueue : public engine::Component {
 public:
  static inline engine::Static<FFprobeQueue*> instance{nullptr};
  /// The prober program; a name without "/" is looked up on the PATH. Set from the settings.
  static inline engine::Static<std::string> BinaryPath{std::string("ffprobe")};
  static constexpr int kMostAtOnce = 4;

  void Awake() override;
  void OnDestroy() override;

  /// Starts the job when fewer than kMostAtOnce run, else queues it; returns at once.
  void Queue(std::shared_ptr<FFprobeJob> job);

  int Running() const { return running_; }
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 private:
  engine::Routine Run(std::shared_ptr<FFprobeJob> job);
  void StartNext();

  std::deque<std::shared_ptr<FFprobeJob>> waiting_;
  int running_ = 0;
};

}  // namespace Zentri
