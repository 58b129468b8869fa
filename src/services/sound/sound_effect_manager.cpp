/*
 * Resolves an effect id to its table row, picks a random clip and plays it on a pool source, a
 * caller's source or a new looping source, routed by the row's type. Awake has to run first: it
 * claims the static instance, fills the mixer groups, builds the pools and connects the profile.
 * Without an instance, plays return false or none and volume setters do nothing. A volume set by
 * the user goes to its field, the mixer, the event and then the profile; a change in the profile
 * comes back through ProfileChanged.
 */
#include "services/sound/sound_effect_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace Zentri::SoundEffects {
namespace {

engine::Mixer& GetMixer() {
  return engine::World::Current().GetService<engine::Mixer>();
}

// A group already set by the scene is kept; the lookup by name happens only for an empty one.
void Fill(engine::Ref<engine::AudioMixerGroup>& group, const char* name) {
  if (!group) group = GetMixer().FindGroup(name);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start and end.

void SoundEffectManager::Awake() {
  // A duplicate leaves before it touches the mixer or builds pools, so the first manager stays in
  // charge.
  if (*instance && *instance != this) {
    platform::Log::Error("Trying to create a second instance of SoundEffectManager Manager");
    engine::Destroy(gameObject);
    return;
  }
  instance = this;

  Fill(globalMixerGroup, "Master");
  Fill(musicMixerGroup, "Music");
  Fill(soundEffectMixerGroup, "SFX");
  Fill(ambientMixerGroup, "Ambience");
  Fill(ambientMusicMixerGroup, "AmbientMusic");
  auto& mixer = GetMixer();
  // The groups are dereferenced here, so they must be filled first. The parameters must also be
  // exposed before ApplyVolumes sets them by name.
  mixer.ExposeParameter(kGlobalVolumeParameter, *globalMixerGroup);
  mixer.ExposeParameter(kSoundEffectVolumeParameter, *soundEffectMixerGroup);
  mixer.ExposeParameter(kAmbientVolumeParameter, *ambientMixerGroup);

  BuildPool(effectPlayers2D, polophony2D, false);
  BuildPool(effectPlayers3D, polophony3D, true);
  effectPlayer2DIndex = 0;
  effectPlayer3DIndex = 0;

  // Picks up a profile that was linked before this manager woke. Connecting only subscribes, so
  // the volumes applied next are the current field values.
  ConnectProfile();
  ApplyVolumes();
}

void SoundEffectManager::OnDestroy() {
  // The check matters for a rejected duplicate: its destruction must not clear the pointer to the
  // manager that is still running.
  if (*instance == this) instance = nullptr;
}

void SoundEffectManager::BuildPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int size,
                                   bool positioned) {
  pool.clear();
  const auto& source = positioned ? effectSource3D : effectSource2D;
  // A negative size counts as 0 and gives an empty pool, on which Single returns false.
  for (int i = 0; i < std::max(0, size); ++i) pool.emplace_back(CloneSource(source, positioned));
}

// With a template, its whole game object is copied under this manager's transform, so other
// components on it come along. Without one, a bare object gets a source that is silent until
// played, with a spatial blend of 1 for positioned and 0 for flat.
engine::AudioSource& SoundEffectManager::CloneSource(const engine::Ref<engine::AudioSource>& source,
                                                     bool positioned) {
  if (const auto* model = source.Get()) {
    auto& copy = engine::World::Current().Instantiate(model->gameObject, &transform);
    return *copy.GetComponent<engine::AudioSource>();
  }
  auto& object = engine::CreateObject(positioned ? "EffectSource3D" : "EffectSource2D", &transform);
  auto& plain = object.AddComponent<engine::AudioSource>();
  plain.playOnAwake = false;
  plain.spatialBlend = positioned ? 1.0f : 0.0f;
  return plain;
}

// ---------------------------------------------------------------------------------------------
// Plays.

const SoundEffectEntry* SoundEffectManager::GetSoundEffectEntryFromId(SoundEffectId id) const {
  // The pointer returned leads into `soundEffects`, so it must not be kept across a change to that
  // vector.
  const auto it =
      std::find_if(soundEffects.begin(), soundEffects.end(),
                   [id](const SoundEffectEntry& entry) { return entry.effectId == id; });
  return it == soundEffects.end() ? nullptr : &*it;
}

engine::Ref<engine::AudioMixerGroup> SoundEffectManager::GetMixerGroupFromType(
    SoundEffectType type) const {
  switch (type) {
    case SoundEffectType::Music:
      return musicMixerGroup;
    case SoundEffectType::Ambient:
      return ambientMixerGroup;
    case SoundEffectType::AmbientMusic:
      return ambientMusicMixerGroup;
    case SoundEffectType::SoundEffect:
      // Leaves the switch for the shared return below, which also catches a value outside the
      // enum.
      break;
  }
  return soundEffectMixerGroup;
}

void SoundEffectManager::Route(engine::AudioSource& source, SoundEffectType type,
                               float volume) const {
  source.outputAudioMixerGroup = GetMixerGroupFromType(type);
  source.volume = volume;
}

// The row and clip are settled before any source is touched, so a failed lookup neither cuts off a
// sound nor uses up a turn in the pool.
bool SoundEffectManager::Single(SoundEffectId id, engine::AudioSource* overrideSource,
                                const glm::vec3* position) {
  const SoundEffectEntry* entry = GetSoundEffectEntryFromId(id);
  if (!entry) return false;
  const auto clip = entry->GetRandomAudioClip();
  if (!clip) return false;

  if (overrideSource) {
    // This overwrites the mixer group and volume of the caller's source, and they stay that way
    // after the play.
    Route(*overrideSource, entry->type, entry->volume);
    overrideSource->PlayOneShot(clip);
    return true;
  }
  auto& pool = position ? effectPlayers3D : effectPlayers2D;
  int& index = position ? effectPlayer3DIndex : effectPlayer2DIndex;
  if (pool.empty()) return false;
  // The index is a public field and the pool can change size, so it is brought into range first.
  // With 16 sources, an index of 20 becomes 15, and the next one wraps to 0.
  index = std::clamp(index, 0, static_cast<int>(pool.size()) - 1);
  engine::AudioSource* source = pool[static_cast<std::size_t>(index)].Get();
  // Advancing before the null check means a destroyed source costs one play per round instead of
  // blocking the pool for good.
  index = (index + 1) % static_cast<int>(pool.size());
  if (!source) return false;  // destroyed behind the manager's back

  if (position) source->transform.SetPosition(*position);
  // The source may still be playing an earlier sound, so it is stopped before its clip is
  // replaced. Loop, group and volume are set on every play because the template or the previous
  // play may have left other values.
  source->Stop();
  source->clip = clip;
  source->loop = false;
  Route(*source, entry->type, entry->volume);
  source->Play();
  return true;
}

engine::AudioSource& SoundEffectManager::NewLoopedSource(bool positioned,
                                                         const engine::Ref<engine::AudioClip>& clip,
                                                         SoundEffectType type, float volume) {
  auto& source = CloneSource(positioned ? effectSource3D : effectSource2D, positioned);
  // Recorded here so that StopLooped can take it out again; looping sources are made new each time
  // and never come from the pools.
  loopedEffectPlayers.emplace_back(source);
  source.loop = true;
  source.clip = clip;
  Route(source, type, volume);
  source.Play();
  return source;
}

engine::Ref<engine::AudioSource> SoundEffectManager::Looped(SoundEffectId id,
                                                            const glm::vec3* position) {
  const SoundEffectEntry* entry = GetSoundEffectEntryFromId(id);
  if (!entry) return nullptr;
  const auto clip = entry->GetRandomAudioClip();
  if (!clip) return nullptr;
  auto& source = NewLoopedSource(position != nullptr, clip, entry->type, entry->volume);
  if (position) source.transform.SetPosition(*position);
  return source;
}

bool SoundEffectManager::PlaySingle(SoundEffectId soundEffectId,
                                    engine::AudioSource* overrideSource) {
  return *instance && instance->Single(soundEffectId, overrideSource, nullptr);
}

bool SoundEffectManager::PlaySingle(SoundEffectId soundEffectId, glm::vec3 position) {
  // The address of the parameter is valid only during this call, which is enough because Single
  // reads the position and does not store the pointer.
  return *instance && instance->Single(soundEffectId, nullptr, &position);
}

engine::Ref<engine::AudioSource> SoundEffectManager::PlayLooped(SoundEffectId soundEffectId) {
  return *instance ? instance->Looped(soundEffectId, nullptr) : nullptr;
}

engine::Ref<engine::AudioSource> SoundEffectManager::PlayLooped(SoundEffectId soundEffectId,
                                                                glm::vec3 position) {
  return *instance ? instance->Looped(soundEffectId, &position) : nullptr;
}

// Skips the table entirely, so type and volume come from the caller and an empty clip still yields
// a source.
engine::Ref<engine::AudioSource> SoundEffectManager::PlayLooped(
    const engine::Ref<engine::AudioClip>& audioClip, SoundEffectType type, float volume) {
  if (!*instance) return nullptr;
  return instance->NewLoopedSource(false, audioClip, type, volume);
}

void SoundEffectManager::StopLooped(const engine::Ref<engine::AudioSource>& audioSource) {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Only the bookkeeping needs the manager; the source is stopped and destroyed even when no
  // instance is left.
  if (*instance) std::erase(instance->loopedEffectPlayers, audioSource);
  source->Stop();
  engine::Destroy(source->gameObject);
}

// ---------------------------------------------------------------------------------------------
// Volumes.

float SoundEffectManager::LinearToDBVolume(float linearVolume) {
  return -std::pow(10.0f, (1.0f - linearVolume) * 1.9f);
}

// Returns a reference so that the same lookup serves for reading and for writing.
float& SoundEffectManager::Field(Volume which) {
  switch (which) {
    case Volume::Global:
      return globalVolume;
    case Volume::SoundEffect:
      return soundEffectVolume;
    case Volume::Ambient:
      break;
  }
  return ambientVolume;
}

void SoundEffectManager::ApplyVolumes() {
  auto& mixer = GetMixer();
  mixer.SetFloat(kGlobalVolumeParameter, LinearToDBVolume(globalVolume));
  mixer.SetFloat(kSoundEffectVolumeParameter, LinearToDBVolume(soundEffectVolume));
  mixer.SetFloat(kAmbientVolumeParameter, LinearToDBVolume(ambientVolume));
}

void SoundEffectManager::SetVolume(Volume which, float value) {
  // std::clamp would let NaN through, as every comparison with it is false, and it would then
  // reach the mixer and the profile.
  if (std::isnan(value)) {
    platform::Log::Error("A volume of NaN was ignored");
    return;
  }
  Field(which) = std::clamp(value, 0.0f, 1.0f);
  ApplyVolumes();
  onChangeVolumeEvent->Invoke();
  // The profile receives the clamped field, not the raw argument: 1.4 is stored as 1.
  if (auto* profile = *profile_) profile->Set(which, Field(which));
}

// Writes the fields directly, because SetVolume would raise the event and write back into the
// profile being read. A volume the profile does not hold keeps its present value.
void SoundEffectManager::ProfileChanged() {
  if (const auto* profile = *profile_) {
    for (Volume which : {Volume::Global, Volume::SoundEffect, Volume::Ambient}) {
      if (const auto value = profile->Get(which)) Field(which) = std::clamp(*value, 0.0f, 1.0f);
    }
  }
  ApplyVolumes();
}

// Does nothing if the current profile is already connected, which prevents a second listener.
// Otherwise the old listener is removed while its profile pointer is still at hand.
void SoundEffectManager::ConnectProfile() {
  if (connectedProfile_ && connectedProfile_ == *profile_) return;
  if (connectedProfile_) connectedProfile_->profileChanged.Remove(profileListener_);
  connectedProfile_ = *profile_;
  if (connectedProfile_) {
    profileListener_ =
        connectedProfile_->profileChanged.Add(*this, &SoundEffectManager::ProfileChanged);
  }
}

// The old profile is let go before the new pointer is stored, so after a call with null the
// manager holds no pointer to it. Without an instance the profile is only remembered, and Awake
// connects it.
void SoundEffectManager::LinkProfile(VolumeProfile* profile) {
  if (*instance && instance->connectedProfile_ && instance->connectedProfile_ != profile) {
    instance->connectedProfile_->profileChanged.Remove(instance->profileListener_);
    instance->connectedProfile_ = nullptr;
  }
  profile_ = profile;
  if (*instance) instance->ConnectProfile();
}

// The getters report full volume while there is no manager.
float SoundEffectManager::GlobalVolume() {
  return *instance ? instance->globalVolume : 1.0f;
}
float SoundEffectManager::SoundEffectVolume() {
  return *instance ? instance->soundEffectVolume : 1.0f;
}
float SoundEffectManager::AmbientVolume() {
  return *instance ? instance->ambientVolume : 1.0f;
}
void SoundEffectManager::SetGlobalVolume(float value) {
  if (*instance) instance->SetVolume(Volume::Global, value);
}
void SoundEffectManager::SetSoundEffectVolume(float value) {
  if (*instance) instance->SetVolume(Volume::SoundEffect, value);
}
void SoundEffectManager::SetAmbientVolume(float value) {
  if (*instance) instance->SetVolume(Volume::Ambient, value);
}

}  // namespace Zentri::SoundEffects
