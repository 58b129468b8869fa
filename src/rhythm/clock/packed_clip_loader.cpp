/*
 * Loads one packed Ogg file in a routine that passes a copy of its bytes to the converter, polls a
 * shared flag until the conversion event fires, and only then builds the clip.
 */
#include "rhythm/clock/packed_clip_loader.h"

#include <atomic>
#include <memory>

#include "content/packages/ogg_conversion.h"
#include "content/paths/packed_resources.h"
#include "platform/log/log.h"

namespace Zentri::MusicActions {

engine::Routine PackedClipLoader::LoadAsync(std::string path,
                                            engine::Ref<engine::AudioClip>& clip) {
  // Emptied first, so that each early exit below leaves the caller with no clip.
  clip = {};
  const auto bytes = WorkoutDefinition::PackedResources::ReadAudio(path);
  if (!bytes) co_return;
  // The flag outlives this routine: the worker may still set it while the routine ends.
  auto decoded = std::make_shared<std::atomic<bool>>(false);
  DLC::OggConversion conversion;
  conversion.onOggConvertedEvent.Add([decoded] { decoded->store(true); });
  conversion.ConvertFromOgg(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
  co_await engine::Until([decoded] { return decoded->load(); });
  if (conversion.Failed()) {
    platform::Log::Error("The music {} does not decode: {}", path, conversion.Error());
    co_return;
  }
  clip = conversion.CreateAudioClipFromOgg(path);
}

}  // namespace Zentri::MusicActions
