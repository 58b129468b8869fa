// The game's own sound for every effect id, synthesised at start-up: warm, short and level for a
// dark boutique gym. Hits are the loudest and brightest so they cut through the music; interface
// sounds are quiet; ambience sits low under everything.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "services/sound/sound_effect_entry.h"
#include "services/sound/sound_effect_id.h"
#include "services/sound/synth.h"

namespace Zentri::SoundEffects {

struct SoundDesign {
  SoundEffectEntry::SoundEffectType type = SoundEffectEntry::SoundEffectType::SoundEffect;
  /// Several variants where a play should not sound the same twice running.
  std::vector<Synth::Buffer> variants;
  /// Looping ambience is made to loop without a seam.
  bool loops = false;
};

SoundDesign DesignSound(SoundEffectId id);

/// Makes the clips of every id (owned by the world) and one table row for each.
std::vector<SoundEffectEntry> BuildSoundEffectTable(engine::World& world);

}  // namespace Zentri::SoundEffects
