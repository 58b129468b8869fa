// Plays every short sound of the menus and the game by id, from the scene's effect table, on two
// pools of reusable sources (flat and positioned) made once at start, so a burst of hits during a
// workout allocates nothing. It also starts and stops looping sounds, and owns the three user
// volumes, which it sets on the mixer in decibels and keeps in the current profile.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "services/sound/sound_effect_entry.h"
#include "services/sound/sound_effect_id.h"
#include "services/sound/volume_profile.h"

namespace Zentri::SoundEffects {

class SoundEffectManager : public engine::Component {
 public:
  using SoundEffectType = SoundEffectEntry::SoundEffectType;

  /// Scene values; the profile replaces them once it is loaded.
  float globalVolume = 1;
  float soundEffectVolume = 1;
  float ambientVolume = 1;

  /// Templates of the pool sources; a missing one stands for a plain source, flat or fully
  /// positioned.
  engine::Ref<engine::AudioSource> effectSource2D;
  int polophony2D = 16;
  engine::Ref<engine::AudioSource> effectSource3D;
  int polophony3D = 8;

  /// Routing. A group the scene leaves empty is the mixer's own of that name ("Master", "Music",
  /// "SFX", "Ambience", "AmbientMusic").
  engine::Ref<engine::AudioMixerGroup> globalMixerGroup;
  engine::Ref<engine::AudioMixerGroup> musicMixerGroup;
  engine::Ref<engine::AudioMixerGroup> soundEffectMixerGroup;
  engine::Ref<engine::AudioMixerGroup> ambientMixerGroup;
  engine::Ref<engine::AudioMixerGroup> ambientMusicMixerGroup;

  std::vector<SoundEffectEntry> soundEffects;

  /// Built at start, and taken in turn whether or not the source still plays: overlap beyond
  /// the pool's size cuts off the oldest sound.
  std::vector<engine::Ref<engine::AudioSource>> effectPlayers2D;
  int effectPlayer2DIndex = 0;
  std::vector<engine::Ref<engine::AudioSource>> effectPlayers3D;
  int effectPlayer3DIndex = 0;
  std::vector<engine::Ref<engine::AudioSource>> loopedEffectPlayers;

  static inline engine::Static<engine::Event<>> onChangeVolumeEvent;
  static inline engine::Static<SoundEffectManager*> instance;

  /// Parameter names exposed on the mixer, in decibels.
  static constexpr const char* kGlobalVolumeParameter = "globalVol";
  static constexpr const char* kSoundEffectVolumeParameter = "sfxVol";
  static constexpr const char* kAmbientVolumeParameter = "ambientVol";

  /// One play of a random clip of the id's row: on the next flat pool source, or as a one-shot
  /// on `overrideSource`. False, and silence, for an id without a row or a row without clips.
  static bool PlaySingle(SoundEffectId soundEffectId,
                         engine::AudioSource* overrideSource = nullptr);
  /// The same on the next positioned pool source, moved to `position`.
  static bool PlaySingle(SoundEffectId soundEffectId, glm::vec3 position);

  /// A new looping source for the id's row, flat or at `position`; none when nothing can play.
  static engine::Ref<engine::AudioSource> PlayLooped(SoundEffectId soundEffectId);
  static engine::Ref<engine::AudioSource> PlayLooped(SoundEffectId soundEffectId,
                                                     glm::vec3 position);
  /// A new looping flat source for `audioClip` (which may be none) with the routing of `type`.
  static engine::Ref<engine::AudioSource> PlayLooped(
      const engine::Ref<engine::AudioClip>& audioClip, SoundEffectType type, float volume);
  /// Stops a looping source and destroys its object; none is ignored.
  static void StopLooped(const engine::Ref<engine::AudioSource>& audioSource);

  /// Each setter stores the value (clamped to 0..1), sets its mixer parameter, raises
  /// onChangeVolumeEvent and copies the value into the current profile.
  static float GlobalVolume();
  static void SetGlobalVolume(float value);
  static float SoundEffectVolume();
  static void SetSoundEffectVolume(float value);
  static float AmbientVolume();
  static void SetAmbientVolume(float value);

  /// -(10 ^ ((1 - v) × 1.9)) dB: 1 gives -1 dB, 0.5 about -8.91 dB, 0 about -79.4 dB.
  static float LinearToDBVolume(float linearVolume);

  /// The link to the current profile; the floor that implements it unlinks (with null) before
  /// it goes.
  static void LinkProfile(VolumeProfile* profile);

  /// The first row with that id, or null.
  const SoundEffectEntry* GetSoundEffectEntryFromId(SoundEffectId id) const;
  engine::Ref<engine::AudioMixerGroup> GetMixerGroupFromType(SoundEffectType type) const;

  /// Takes the three volumes from the current profile and applies them, quietly: no volume
  /// event, and the account is not marked changed.
  void ProfileChanged();

  void Awake() override;
  void OnDestroy() override;

 private:
  using Volume = VolumeProfile::Volume;

  bool Single(SoundEffectId id, engine::AudioSource* overrideSource, const glm::vec3* position);
  engine::Ref<engine::AudioSource> Looped(SoundEffectId id, const glm::vec3* position);
  engine::AudioSource& NewLoopedSource(bool positioned, const engine::Ref<engine::AudioClip>& clip,
                                       SoundEffectType type, float volume);
  engine::AudioSource& CloneSource(const engine::Ref<engine::AudioSource>& source, bool positioned);
  void BuildPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int size, bool positioned);
  void Route(engine::AudioSource& source, SoundEffectType type, float volume) const;
  void SetVolume(Volume which, float value);
  void ApplyVolumes();
  float& Field(Volume which);
  void ConnectProfile();

  static inline engine::Static<VolumeProfile*> profile_;
  engine::ListenerId profileListener_ = 0;
  VolumeProfile* connectedProfile_ = nullptr;
};

}  // namespace Zentri::SoundEffects
