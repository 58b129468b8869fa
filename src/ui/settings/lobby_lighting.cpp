/*
 * Rewrites the three ambient colours in each late update as a base times a lift, and remembers
 * what it wrote to tell its own light from another's.
 */
#include "ui/settings/lobby_lighting.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"

namespace Zentri {

void LobbyLighting::LateUpdate() {
  auto& air = engine::World::Current().GetService<engine::RenderSettings>();
  // On the first run written_ is empty, so base_ is filled before it is read below.
  const Ambient now{air.ambientSky, air.ambientEquator, air.ambientGround};
  // Anything else that wrote the light (a room being built) gives the new base.
  if (!written_ || now != *written_) base_ = now;
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  const bool lobby = *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby;
  const bool light =
      lobby && profile && profile->settings.lightSettings == Profiles::LightSettings::Light;
  const float lift = light ? kLightLift : 1;
  // The lift multiplies the base, not the current light, so it doesn't compound: a base of 0.1
  // stays at 0.6, and a lift of 1 puts 0.1 back.
  const Ambient wanted{base_->sky * lift, base_->equator * lift, base_->ground * lift};
  air.ambientSky = wanted.sky;
  air.ambientEquator = wanted.equator;
  air.ambientGround = wanted.ground;
  written_ = wanted;
}

}  // namespace Zentri
