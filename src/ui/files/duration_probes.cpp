/*
 * Holds length requests in arrival order and feeds them to the connected probe, never more than
 * kAtOnce at a time; each finished probe frees its slot and starts the next request.
 */
#include "ui/files/duration_probes.h"

#include <memory>

#include "engine/core/object.h"
#include "ui/playlists/playlist_rules.h"

namespace Zentri::Kordo::UI {

void DurationProbes::Awake() {
  instance = this;
}

void DurationProbes::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void DurationProbes::Ask(std::string path, std::function<bool()> isWanted, Answer answer) {
  queue_.push_back({std::move(path), std::move(isWanted), std::move(answer)});
  StartNext();
}

void DurationProbes::StartNext() {
  while (running_ < kAtOnce && !queue_.empty()) {
    auto request = std::move(queue_.front());
    queue_.pop_front();
    // Dropped before it is counted, so an unwanted request takes no slot and the loop moves on to
    // the next.
    if (!probe || (request.isWanted && !request.isWanted())) continue;
    ++running_;
    // The probe can outlast this component: the answer needs only the shared request, while the
    // count and queue need a live self.
    engine::Ref<DurationProbes> self(*this);
    auto shared = std::make_shared<Request>(std::move(request));
    probe(shared->path, [self, shared](std::string text) {
      auto* probes = self.Get();
      if (probes) --probes->running_;
      if (const auto seconds = ParseSeconds(text);
          seconds && (!shared->isWanted || shared->isWanted())) {
        shared->answer(*seconds);
      }
      if (probes) probes->StartNext();
    });
  }
}

void AskDuration(std::string path, std::function<bool()> isWanted, DurationProbes::Answer answer) {
  if (auto* probes = *DurationProbes::instance) {
    probes->Ask(std::move(path), std::move(isWanted), std::move(answer));
  }
}

}  // namespace Zentri::Kordo::UI
