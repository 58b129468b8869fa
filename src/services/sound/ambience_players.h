// Scene ambience: one component keeps an effect looping for as long as it lives, the other plays
// an effect again and again at random intervals.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri::SoundEffects {

class ScenePermanentSoundEfectPlayer : public engine::Component {
 public:
  bool is3D = false;
  SoundEffectId effectId = SoundEffectId::Kordo_LockerRoomGym;
  /// The looping source it started, or none.
  engine::Ref<engine::AudioSource> source;

  /// Silences the loop; UnMute sets its volume back to 1 (not to the row's volume).
  void Mute();
  void UnMute();

  void Start() override;
  void OnDestroy() override;
};

class SceneIntermittentSoundEfectPlayer : public engine::Component {
 public:
  SceneIntermittentSoundEfectPlayer();

  /// Whole seconds between plays, from the minimum up to but not including the maximum.
  int minimumRepeatTime = 10;
  int maximumRepeatTime = 20;
  SoundEffectId effectId = SoundEffectId::Kordo_LockerRoomTalk;
  engine::Clock::WallTime nextPlayTime;

  void Update() override;
};

}  // namespace Zentri::SoundEffects
