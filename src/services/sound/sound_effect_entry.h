// One row of the effect table that a scene sets up: which id it answers, how loud, on which mixer
// group, and the clips that a play picks from.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri::SoundEffects {

struct SoundEffectEntry {
  /// Selects the mixer group: music, ambience, ambient music, or else the effects.
  enum class SoundEffectType : int { SoundEffect = 0, Music = 1, Ambient = 2, AmbientMusic = 3 };

  SoundEffectId effectId = SoundEffectId::Kordo_LockerRoomTalk;
  float volume = 1;
  SoundEffectType type = SoundEffectType::SoundEffect;
  std::vector<engine::Ref<engine::AudioClip>> audioClips;

  /// One of the clips, each as likely as the others; none for an empty list.
  engine::Ref<engine::AudioClip> GetRandomAudioClip() const;
  engine::Ref<engine::AudioClip> GetRandomAudioClip(engine::Random& random) const;
};

}  // namespace Zentri::SoundEffects
