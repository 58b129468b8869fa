/*
 * Shared groundwork for the cue effect forms. SetHand stores the hand, collects what can be
 * coloured below the object and takes the colours from the current swatch; only two-colour
 * particle systems are painted here, while the collected renderers are left to the forms. The
 * burst runs as a routine that switches hitEffects on and off again, so a form has to set that
 * reference before starting it.
 */
#include "rhythm/visuals/move_cue_effect_controller.h"

#include "core/constants/constants.h"
#include "core/tools/objects.h"
#include "engine/core/world.h"
#include "engine/fx/trail_renderer.h"
#include "engine/render/light.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

bool IsTwoColour(const engine::ParticleSystem& system) {
  return system.startColor.a != system.startColor.b;
}

void MoveCueEffectController::SetHand(int cueHand) {
  hand = cueHand;
  // Rebuilt on each call, so a cue given another hand does not list its parts twice.
  pSystems.clear();
  mRenderers.clear();
  for (auto* system : gameObject.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    pSystems.emplace_back(*system);
  }
  for (auto* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // A particle system's own drawing is coloured through the system.
    if (renderer->gameObject.GetComponent<engine::ParticleSystem>()) continue;
    // Objects that draw a trail are left out too, so code that tints mRenderers does not touch
    // them.
    if (renderer->gameObject.GetComponent<engine::TrailRenderer>()) continue;
    mRenderers.emplace_back(*renderer);
  }
  SetBaseColours();
}

void MoveCueEffectController::SetBaseColours() {
  // Read at the moment of the call: a swatch chosen later reaches this effect only when the base
  // colours are set again.
  const auto [main, ramp] = MoveCueColorSwatch::ColoursFor(MoveCueColorSwatch::Current(), hand);
  mainColor = main;
  rampColor = ramp;
  for (auto& ref : pSystems) {
    auto* system = ref.Get();
    // Systems with one start colour keep it, so effects such as plain white sparks are not tinted.
    if (system && IsTwoColour(*system)) system->startColor = {mainColor, rampColor};
  }
}

void MoveCueEffectController::StartBurst() {
  StartRoutine(Burst());
}

engine::Routine MoveCueEffectController::Burst() {
  // The hit's particles live below the burst object; the switch keeps them from showing at all.
  const auto* constants = *Constants::instance;
  if (constants && constants->hideParticles) co_return;
  if (auto* burst = hitEffects.Get()) burst->SetActive(true);
  co_await engine::Seconds(kBurstSeconds);
  // Looked up again after the wait, as the object may have gone in the meantime.
  if (auto* burst = hitEffects.Get()) burst->SetActive(false);
}

std::vector<engine::Ref<engine::Light>> MoveCueEffectController::ParentLights() const {
  std::vector<engine::Ref<engine::Light>> lights;
  // The search starts at the parent because lights and arrow may sit beside this effect, not below
  // it.
  if (auto* parent = transform.Parent()) {
    for (auto* light : parent->gameObject.GetComponentsInChildren<engine::Light>(true)) {
      lights.emplace_back(*light);
    }
  }
  return lights;
}

engine::Ref<engine::MeshRenderer> MoveCueEffectController::ParentArrow() const {
  if (auto* parent = transform.Parent()) {
    if (auto* arrow = Tools::Objects::FindChild(parent->gameObject, "Arrow", true)) {
      if (auto* renderer = arrow->GetComponent<engine::MeshRenderer>()) {
        return *renderer;
      }
    }
  }
  // Empty when there is no parent, no arrow or no renderer on it, so callers must check before
  // use.
  return {};
}

}  // namespace Zentri::Kordo
