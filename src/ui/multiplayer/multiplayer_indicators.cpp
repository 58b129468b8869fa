/*
 * Reads the state of the multiplayer manager and turns it into pictures, animation, visibility and
 * volume. Nothing here is told of a change: the pulse and the animator look at the room count
 * every frame, the hidden objects are settled only on enabling, and the volume is set once by a
 * routine that then switches its component off.
 */
#include "ui/multiplayer/multiplayer_indicators.h"

#include <algorithm>

#include "core/constants/constants.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "services/sound/ambience_players.h"

namespace Zentri {

namespace {

bool RoomsListed() {
  auto* manager = *MultiplayerNetworkManager::instance;
  return manager && manager->GetRoomCount() > 0;
}

}  // namespace

void MultiplayerNotifier::Start() {
  if (auto* own = GetComponent<engine::Image>()) image = engine::Ref<engine::Image>(*own);
  if (auto* shown = image.Get()) bgColor = shown->Color();
  rampUp = false;
}

void MultiplayerNotifier::Update() {
  auto* shown = image.Get();
  if (!shown) return;
  if (!RoomsListed()) {
    if (shown->Color() != bgColor) shown->SetColor(bgColor);
    return;
  }
  auto colour = shown->Color();
  const auto step = static_cast<float>(engine::Time().unscaledDeltaTime);
  // The clamp lands exactly on 0 or 1, which turns the direction: from 0.01 with a step of 0.014
  // the alpha becomes 0, rampUp is set, and the next frame climbs.
  colour.a = std::clamp(colour.a + (rampUp ? step : -step), 0.0f, 1.0f);
  if (colour.a <= 0) rampUp = true;
  if (colour.a >= 1) rampUp = false;
  shown->SetColor(colour);
}

void MultiplayerFlash::Update() {
  if (!*MultiplayerNetworkManager::instance) return;
  if (!animator) {
    if (auto* own = GetComponent<engine::Animator>())
      animator = engine::Ref<engine::Animator>(*own);
  }
  auto* playing = animator.Get();
  if (playing && playing->Controller()) playing->SetBool(kParameter, RoomsListed());
}

void MultiplayerUIDisable::OnEnable() {
  auto* manager = *MultiplayerNetworkManager::instance;
  const bool inRoom = manager && manager->IsInRoom();
  for (const auto& object : disabledInMultiplayer) {
    // Touches only objects in the wrong state: active ones in a room, inactive ones outside it.
    if (auto* o = object.Get(); o && o->ActiveSelf() == inRoom) o->SetActive(!inRoom);
  }
}

void MultiplayerCrudeVolume::Start() {
  StartRoutine(Settle());
}

engine::Routine MultiplayerCrudeVolume::Settle() {
  co_await engine::Until(
      [] { return *Constants::instance && *MultiplayerNetworkManager::instance; });
  // Real seconds pass whatever the time scale; isLiveSession is read only after them.
  co_await engine::RealSeconds(kSettleSeconds);
  if ((*MultiplayerNetworkManager::instance)->isLiveSession) {
    if (auto* source = GetComponent<engine::AudioSource>()) {
      source->volume = kLiveVolume;
    } else if (auto* loop = GetComponent<SoundEffects::ScenePermanentSoundEfectPlayer>()) {
      if (auto* playing = loop->source.Get()) playing->volume = kLiveVolume;
    }
  }
  SetEnabled(false);
}

}  // namespace Zentri
