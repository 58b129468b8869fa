// Loads music packed with the game (survival's segments) as clips: the Ogg file is read at once
// and decoded on a worker thread, and the clip is made on the main thread when decoding ends.
#pragma once

#include "engine/core/component.h"
#include "rhythm/clock/clip_sources.h"

namespace Zentri::MusicActions {

class PackedClipLoader : public engine::Component, public PackedClipResources {
 public:
  engine::Routine LoadAsync(std::string path, engine::Ref<engine::AudioClip>& clip) override;
};

}  // namespace Zentri::MusicActions
