// The track library's wav loader: a converted or shipped track's audio as a clip, reported on the
// library's events.
#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <thread>

#include "content/paths/packed_resources.h"
#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "engine/core/world.h"
#include "platform/audio_files/sound_file.h"
#include "platform/log/log.h"
#include "platform/threads/work_tracker.h"

namespace Zentri::WorkoutDefinition {

namespace {

// The world owns the clip and callers get a Ref to it. `audio` is taken by value so that its
// samples can be moved into the clip.
engine::Ref<engine::AudioClip> OwnClip(const std::string& name, platform::AudioData audio) {
  return engine::World::Current().Own(std::make_unique<engine::AudioClip>(
      name, audio.channels, audio.sampleRate, std::move(audio.samples)));
}

}  // namespace

// For a packed location the answer is called before this function returns, for other places on a
// later frame; a caller has to cope with both.
void TrackDataManager::LoadWav(const std::string& path, LocationMode locationMode,
                               const std::string&, WavAnswer answer) {
  if (!IsPackedLocation(locationMode)) {
    StartRoutine(LoadWavFromDataPath(path, locationMode, std::move(answer)));
    return;
  }
  // The folders are tried in this order and the first file that is there and decodes wins; one
  // that does not decode only moves the search on.
  for (const auto& candidate :
       {"Audio/TrackSourceFiles/" + path, "Audio/Workouts/" + path, "Audio/" + path,
        Paths::TrackDataFolder(LocationMode::Workouts) + path}) {
    const auto bytes = PackedResources::ReadAudio(candidate);
    if (!bytes) continue;
    auto decoded = platform::DecodeAudioFile(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!decoded) continue;
    // Reported as Workouts whichever packed location was asked for.
    WavLoaded(OwnClip(path, std::move(decoded.audio)), path, LocationMode::Workouts, answer);
    return;
  }
  WavLoadFailed("Resource loading failed clip not found", answer);
}

// Takes its arguments by value, because the routine goes on after the caller's strings are gone.
engine::Routine TrackDataManager::LoadWavFromDataPath(std::string wavPath,
                                                      LocationMode locationMode, WavAnswer answer) {
  std::ranges::replace(wavPath, '\\', '/');
  // After this wait even a quick failure is answered later than the call to LoadWav.
  co_await engine::NextFrame();
  // A song of a few minutes takes a good part of a second to read: it is read beside the game,
  // which goes on drawing frames meanwhile.
  struct Reading {
    std::atomic<bool> done{false};
    platform::DecodedAudio decoded;
  };
  // Shared by the routine and the thread, so it lives until the later of the two lets go of it.
  auto reading = std::make_shared<Reading>();
  std::thread([reading, wavPath, busy = std::make_unique<platform::WorkTracker::Busy>()] {
    reading->decoded = platform::ReadAudioFile(wavPath);
    // Stored after `decoded` is written, with release; the acquire load below then shows the
    // finished result once it sees true.
    reading->done.store(true, std::memory_order_release);
  }).detach();
  co_await engine::Until([reading] { return reading->done.load(std::memory_order_acquire); });
  auto decoded = std::move(reading->decoded);
  if (!decoded) {
    WavLoadFailed(decoded.error, answer);
    co_return;
  }
  WavLoaded(OwnClip(wavPath, std::move(decoded.audio)), wavPath, locationMode, answer);
}

// The asker hears first, then the listeners; `audioClip` still holds the previous clip while both
// run.
void TrackDataManager::WavLoaded(engine::Ref<engine::AudioClip> clip, const std::string& filePath,
                                 LocationMode locationMode, const WavAnswer& answer) {
  platform::Log::Info("Wav Loaded");
  if (answer) answer(clip, {});
  onWavLoaded.Invoke(clip, filePath, locationMode);
  audioClip = clip;
}

// The empty clip is the asker's sign of failure. Both events are raised, so those who wait for
// track data hear of a wav failure too.
void TrackDataManager::WavLoadFailed(const std::string& error, const WavAnswer& answer) {
  if (answer) answer({}, error);
  onWavLoadFailed.Invoke(error);
  platform::Log::Warning("Wav failed: {}", error);
  onTrackDatafailed.Invoke(error);
}

}  // namespace Zentri::WorkoutDefinition
