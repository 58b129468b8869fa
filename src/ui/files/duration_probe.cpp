/*
 * Passes a file's path to the shared ffprobe queue and parses the text that comes back; with no
 * queue, unparsable text or a row no longer interested, the answer is never called.
 */
#include "ui/files/duration_probe.h"

#include <memory>

#include "music/tools/ffprobe_queue.h"
#include "ui/playlists/playlist_rules.h"

namespace Zentri::Kordo::UI {

void AskDuration(const std::string& path, std::function<bool()> isWanted, DurationAnswer answer) {
  auto* prober = *FFprobeQueue::instance;
  if (!prober) return;
  prober->Queue(std::make_shared<JobAudioDuration>(
      path, [isWanted = std::move(isWanted), answer = std::move(answer)](const std::string& text) {
        const auto seconds = ParseSeconds(text);
        if (seconds && (!isWanted || isWanted())) answer(*seconds);
      }));
}

}  // namespace Zentri::Kordo::UI
