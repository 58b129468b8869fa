/*
 * Plays scene ambience through the sound effect manager. One component holds its looping source
 * from Start until it is destroyed; the other compares the wall clock with its next due time on
 * each Update and plays at its own position.
 */
#include "services/sound/ambience_players.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::SoundEffects {

void ScenePermanentSoundEfectPlayer::Start() {
  source = is3D ? SoundEffectManager::PlayLooped(effectId, transform.Position())
                : SoundEffectManager::PlayLooped(effectId);
  if (!source) platform::Log::Warning("Effect {} not found", ToString(effectId));
}

void ScenePermanentSoundEfectPlayer::OnDestroy() {
  SoundEffectManager::StopLooped(source);
  source = nullptr;
}

void ScenePermanentSoundEfectPlayer::Mute() {
  if (auto* playing = source.Get()) playing->volume = 0;
}

void ScenePermanentSoundEfectPlayer::UnMute() {
  if (auto* playing = source.Get()) playing->volume = 1;
}

// Due from construction on, so the first play does not wait for an interval.
SceneIntermittentSoundEfectPlayer::SceneIntermittentSoundEfectPlayer()
    : nextPlayTime(engine::World::Current().GetClock().Wall()) {}

void SceneIntermittentSoundEfectPlayer::Update() {
  auto& world = engine::World::Current();
  const auto now = world.GetClock().Wall();
  if (now <= nextPlayTime) return;
  // Moved on whether or not the effect plays, so a missing effect is logged once per interval and
  // not on every frame.
  nextPlayTime =
      now + std::chrono::seconds(world.random.Range(minimumRepeatTime, maximumRepeatTime));
  if (!SoundEffectManager::PlaySingle(effectId, transform.Position())) {
    platform::Log::Info("Effect {} not found", ToString(effectId));
  }
}

}  // namespace Zentri::SoundEffects
