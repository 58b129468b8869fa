// Where the clips of audio actions come from. The track library hands out a track's music
// through its definition's loading steps; packed resources (survival music) load by path. Both
// are filled by the content floor, which this one cannot see.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Zentri {

enum class TrackAudioStatus { Pending, Loading, WaitForOgg, Loaded, Failed };

/// The audio side of one track definition.
class TrackAudio {
 public:
  virtual ~TrackAudio() = default;
  virtual engine::Ref<engine::AudioClip> AudioClip() const = 0;
  virtual TrackAudioStatus AudioClipStatus() const = 0;
  virtual void SetAudioClipStatus(TrackAudioStatus status) = 0;
  /// Starts reading the music; the status moves on to Loading, WaitForOgg, Loaded or Failed.
  virtual engine::Routine LoadAudioClip() = 0;
  /// Waits for the decoding of packaged music and builds the clip: Loaded or Failed.
  virtual engine::Routine WaitAndConvertOgg() = 0;
};

class TrackAudioLibrary {
 public:
  virtual ~TrackAudioLibrary() = default;
  /// The definition of `trackId`, or null; it lives as long as the library.
  virtual TrackAudio* GetTrackDefinition(const std::string& trackId) = 0;
};

class PackedClipResources {
 public:
  virtual ~PackedClipResources() = default;
  /// Loads the clip at `path` of the packed data over frames; `clip` stays empty when there is
  /// none. `clip` must outlive the routine.
  virtual engine::Routine LoadAsync(std::string path, engine::Ref<engine::AudioClip>& clip) = 0;
};

}  // namespace Zentri
