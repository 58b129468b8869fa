/*
 * Picks a random clip from a row, by default with the current world's generator.
 */
#include "services/sound/sound_effect_entry.h"

#include "engine/core/world.h"

namespace Zentri::SoundEffects {

engine::Ref<engine::AudioClip> SoundEffectEntry::GetRandomAudioClip() const {
  return GetRandomAudioClip(engine::World::Current().random);
}

engine::Ref<engine::AudioClip> SoundEffectEntry::GetRandomAudioClip(engine::Random& random) const {
  if (audioClips.empty()) return nullptr;
  const int count = static_cast<int>(audioClips.size());
  // The index relies on Range excluding `count`: three clips give 0, 1 or 2.
  return audioClips[static_cast<std::size_t>(random.Range(0, count))];
}

}  // namespace Zentri::SoundEffects
