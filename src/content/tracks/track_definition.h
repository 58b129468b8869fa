// A track's catalogue entry: what the menus list and a workout song names, and what loads the
// track's audio on demand. Its audio is reached through the status protocol:
//
//   if (!definition.audioClip) definition.SetStatus(AudioClipStatus::Pending);
//   if (definition.Status() != AudioClipStatus::Loaded) co_await definition.LoadAudioClip();
//   co_await engine::While([&] { return definition.Status() == AudioClipStatus::Loading; });
//   if (definition.Status() == AudioClipStatus::WaitForOgg) co_await
//   definition.WaitAndConvertOgg();
//   // Loaded: the clip is ready; Failed: the track has no audio.
//
// A definition must outlive the routines it hands out.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/packages/ogg_conversion.h"
#include "content/tracks/track_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/records/record.h"

namespace Zentri::WorkoutDefinition {

enum class AudioClipStatus : std::int32_t {
  Pending = 0,
  Loading = 1,
  Failed = 2,
  Loaded = 3,
  WaitForOgg = 4,
};

class TrackDefinition {
 public:
  TrackData::TrackId trackId;
  float firstBeatStartDelay = 0;
  std::string tagLibArtist;
  std::string tagLibTitle;
  float duration = 0;
  float bpm = 0;
  TrackGenre genreMask = TrackGenre::None;

  LocationMode locationMode = LocationMode::PlayerData;
  engine::Ref<engine::AudioClip> audioClip;
  std::vector<std::uint8_t> waveTextureData;
  /// Made by the first LoadTrackData and kept.
  std::unique_ptr<TrackData> trackData;
  /// Held while package audio is decoded.
  std::unique_ptr<DLC::OggConversion> oggConverter;

  TrackDefinition() = default;
  TrackDefinition(const TrackDefinition&) = delete;
  TrackDefinition& operator=(const TrackDefinition&) = delete;
  ~TrackDefinition();

  /// Set by the decoding thread too: stored with release, read with acquire, so that seeing
  /// WaitForOgg also shows the decoded samples.
  AudioClipStatus Status() const { return audioClipStatus_.load(std::memory_order_acquire); }
  void SetStatus(AudioClipStatus status) {
    audioClipStatus_.store(status, std::memory_order_release);
  }

  /// Takes the catalogue fields of the stored definition at the place of `mode`, leaving the
  /// status, clip and track data alone. False, with only locationMode changed, when there is
  /// none (or it does not read).
  bool LoadTrackDefinition(const std::string& trackIdString, LocationMode mode);
  /// Takes what the analysed track data says of the song: id, title, artist, length and tempo.
  void DescribeFrom(const TrackData& data);
  /// Writes the indented JSON into the definitions folder. Packed and package locations cannot
  /// be written: refused with an error.
  bool SaveTrackDefinition();
  /// Once: later calls keep the first record, even a failed one.
  void LoadTrackData();

  engine::Routine LoadAudioClip();
  /// Starts reading and decoding a package or packed track's music beside the game into a clip
  /// made now, and returns at once with the status Loading: the protocol above then finds the
  /// music ready (WaitForOgg, then Loaded) with no storage taken on the main thread once this
  /// has returned. Nothing for music of other places, or music loaded or loading already.
  /// With `startNow` false the reading waits for StartLoadingAhead, so that music wanted later
  /// holds no decoded sound until then.
  void LoadAudioClipAhead(bool startNow = true);
  /// Lets music made ready with LoadAudioClipAhead(false) be read and decoded; takes no storage.
  void StartLoadingAhead();
  /// Called on the decoding thread when decoding has ended.
  void OggConversionCallback() { SetStatus(AudioClipStatus::WaitForOgg); }
  engine::Routine WaitAndConvertOgg();
  /// Frees the audio (not the track data) and goes back to Pending.
  void FreeTrackData();

  /// False when there are no waveform bytes at the definition's place.
  bool LoadWaveTextureData();
  /// Loads the audio when needed and fills waveTextureData with `numSamples` bins; in the editor
  /// also writes them beside the track's wav.
  engine::Routine GenerateWavImageData(int numSamples);

  void VisitFields(engine::FieldVisitor& v);

 private:
  std::atomic<AudioClipStatus> audioClipStatus_{AudioClipStatus::Pending};
  /// The clip that music loaded ahead goes into, held by the world until it is filled.
  engine::Ref<engine::AudioClip> aheadClip_;
  /// Expires with the definition: a load that waits on a thread beside the game looks at it
  /// before touching the definition again.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

/// The waveform of `samples` in `bins` bytes: each bin's largest absolute sample over a window
/// centred on it, scaled so that full scale is 255.
std::vector<std::uint8_t> WaveImageBytes(std::span<const float> samples, int bins);

/// A definition read from its JSON text; null, with the reason in `error`, when it does not read.
std::unique_ptr<TrackDefinition> ParseTrackDefinition(std::string_view json,
                                                      std::string* error = nullptr);

}  // namespace Zentri::WorkoutDefinition
