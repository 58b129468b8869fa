// The lengths of the audio files the menus list, asked of the outside prober a few at a time:
// a folder of a thousand songs starts three probes, and the next starts as one ends. A row that
// is gone by the time its answer comes is simply not told.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Zentri::Kordo::UI {

class DurationProbes : public engine::Component {
 public:
  /// Probes running at once.
  static constexpr int kAtOnce = 3;
  /// Asks the prober for one file's length; `done` gets the prober's text on the main thread.
  using Probe = std::function<void(const std::string& path, std::function<void(std::string)> done)>;
  /// Told the seconds, or nothing when the prober could not say.
  using Answer = std::function<void(double seconds)>;

  static inline engine::Static<DurationProbes*> instance{nullptr};

  /// How a file is probed; the app connects the prober.
  Probe probe;

  /// Queues a probe of `path`; `isWanted` is asked when its turn comes and when the answer
  /// arrives, so a row that was destroyed costs no probe and hears nothing.
  void Ask(std::string path, std::function<bool()> isWanted, Answer answer);
  int Running() const { return running_; }
  int Waiting() const { return static_cast<int>(queue_.size()); }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Request {
    std::string path;
    std::function<bool()> isWanted;
    Answer answer;
  };
  void StartNext();

  std::deque<Request> queue_;
  int running_ = 0;
};

/// Asks the scene's probes, when there are any; rows that cannot be told stay without a length.
void AskDuration(std::string path, std::function<bool()> isWanted, DurationProbes::Answer answer);

}  // namespace Zentri::Kordo::UI
