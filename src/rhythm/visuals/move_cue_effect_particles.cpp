/*
 * Runs the glowing cues with a trail, for both the spooky class and the winter one, which differs
 * only in the values its constructor sets. SetHand collects the parts and leaves the trail silent;
 * Reset lights the cue and starts the trail. On a hit, BurstFor turns the strength into plain
 * switches and speeds, and PlayHitEffect hides the cue and hands them to the five systems before
 * it starts the burst. Where resetsOnSetHand_ is off, the trail draws nothing after SetHand until
 * Reset is called.
 */
#include "rhythm/visuals/move_cue_effect_particles.h"

#include "core/tools/objects.h"
#include "engine/render/light.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

namespace {
engine::ParticleSystem* SystemBelow(const engine::GameObject* root, std::string_view name) {
  auto* object = root ? Tools::Objects::FindChild(*root, name, true) : nullptr;
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
// A system that is not found empties its slot, so no reference from an earlier SetHand stays
// behind.
void Take(engine::Ref<engine::ParticleSystem>& slot, engine::ParticleSystem* system) {
  slot = system ? engine::Ref<engine::ParticleSystem>(*system) : nullptr;
}
// Has to be called for hidden systems too: a weak hit must switch off what an earlier, stronger
// one left on.
void Show(const engine::Ref<engine::ParticleSystem>& system, bool on, engine::FloatRange speed) {
  if (auto* s = system.Get()) {
    s->startSpeed = speed;
    s->gameObject.SetActive(on);
  }
}
}  // namespace

// Speeds grow with the square of the strength. At 0.5, a = 3 × 0.25 = 0.75: both dusts show, at
// 1.5 to 3.75 and 0.75 to 2.25, but the lines and sparks do not, as 0.5 is not above 0.5. At 1, a
// = 3 and the lines fly at 6 to 15. Below 0.3 nothing shows.
ParticleBurst BurstFor(float strength01) {
  const float a = 3 * strength01 * strength01;
  ParticleBurst burst;
  burst.lines = burst.sparksTrails = burst.sparks = strength01 > 0.5f;
  // Widened to double before the test, as the shown dust has always been chosen.
  burst.dust = static_cast<double>(strength01) > 0.3;
  // The widening decides the edge case: 0.4f becomes about 0.400000006 as a double, which is above
  // 0.4, so a strength of exactly 0.4f shows this dust. Compared as floats it would not.
  burst.dust1 = static_cast<double>(strength01) > 0.4;
  burst.linesSpeed = {2 * a, 5 * a};
  burst.sparksTrailsSpeed = {5 * a, 15 * a};
  burst.sparksSpeed = {5 * a, 10 * a};
  burst.dustSpeed = {2 * a, 5 * a};
  burst.dust1Speed = {a, 3 * a};
  return burst;
}

void MoveCueEffectControllerSpooky::SetHand(int cueHand) {
  MoveCueEffectController::SetHand(cueHand);
  if (auto* explosion = Tools::Objects::FindChild(gameObject, "Explosion", true)) {
    hitEffects = *explosion;
    explosion->SetActive(false);
  }
  if (auto* sphere = Tools::Objects::FindChild(gameObject, "Sphere", false)) cueMesh = *sphere;
  Take(lines, SystemBelow(hitEffects.Get(), "lines"));
  Take(sparksTrails, SystemBelow(hitEffects.Get(), "sparks_trails"));
  Take(sparks, SystemBelow(hitEffects.Get(), "sparks"));
  Take(dust, SystemBelow(hitEffects.Get(), "dust"));
  Take(dust1, SystemBelow(hitEffects.Get(), "dust (1)"));
  if (auto* trail = gameObject.GetComponentInChildren<engine::TrailRenderer>(true)) {
    trailRenderer = *trail;
    trail->emitting = false;
    trail->Clear();
    // One colour from end to end; only the alpha falls, from 1 to 0.
    trail->colorGradient =
        engine::Gradient({{glm::vec3(mainColor), 0}, {glm::vec3(mainColor), 1}}, {{1, 0}, {0, 1}});
  }
  if (hasIdleRings_) {
    auto* rings = Tools::Objects::FindChild(gameObject, "FX_Idle", true);
    if (!rings) rings = Tools::Objects::FindChild(gameObject, "FX_Idle_Curved", true);
    if (rings) hitTargetRings = *rings;
  }
  if (transform.Parent()) {
    arrowIcon = ParentArrow();
    light = ParentLights();
  }
  if (resetsOnSetHand_) Reset();
}

void MoveCueEffectControllerSpooky::Glow(glm::vec4 colour) {
  for (auto& ref : mRenderers) {
    auto* renderer = ref.Get();
    if (!renderer || renderer == arrowIcon.Get()) continue;
    // An empty name means no exceptions. A renderer passed over here never gets its own material
    // copy from this method and keeps its colour on a bad hit as well.
    if (!keepsOwnMaterial_.empty() && renderer->gameObject.name == keepsOwnMaterial_) continue;
    auto& material = renderer->OwnMaterial();
    // With emissionLevel at 0.8 the two emissions are 0.8 and 0.4 times the colour; at the winter
    // form's 1.3 they are 1.3 and 0.65 times.
    material.SetColor("_EmissionColor", colour * emissionLevel);
    // What the lit shader reads: the same glow, a little under the body colour.
    material.SetColor("_Emission", colour * (emissionLevel * 0.5f));
    material.SetColor("_Color", colour);
  }
}

void MoveCueEffectControllerSpooky::Reset() {
  if (auto* sphere = cueMesh.Get()) sphere->SetActive(true);
  if (auto* arrow = arrowIcon.Get()) {
    arrow->OwnMaterial().SetColor("_Color", mainColor);
    arrow->SetEnabled(true);
  }
  if (auto* rings = hitTargetRings.Get()) rings->SetActive(true);
  for (auto& ref : light) {
    if (auto* l = ref.Get()) {
      l->SetEnabled(true);
      l->color = glm::vec3(mainColor);
    }
  }
  Glow(mainColor);
  if (auto* trail = trailRenderer.Get()) {
    trail->emitting = true;
    // Drops the points left from before, so that no streak runs from the cue's last place to its
    // new one.
    trail->Clear();
  }
}

void MoveCueEffectControllerSpooky::PlayHitEffect(float strength01) {
  // The whole body object goes off, so the hit object must stand beside it, not below it.
  if (auto* sphere = cueMesh.Get()) sphere->SetActive(false);
  if (auto* arrow = arrowIcon.Get()) arrow->SetEnabled(false);
  if (auto* rings = hitTargetRings.Get()) rings->SetActive(false);
  for (auto& ref : light) {
    if (auto* l = ref.Get()) l->SetEnabled(false);
  }
  const ParticleBurst burst = BurstFor(strength01);
  Show(lines, burst.lines, burst.linesSpeed);
  Show(sparksTrails, burst.sparksTrails, burst.sparksTrailsSpeed);
  Show(sparks, burst.sparks, burst.sparksSpeed);
  Show(dust, burst.dust, burst.dustSpeed);
  Show(dust1, burst.dust1, burst.dust1Speed);
  StartBurst();
}

// The body, arrow and idle rings stay in view, since the cue is still there to be seen; only the
// colour changes and the trail and lights stop. Reset brings all of this back.
void MoveCueEffectControllerSpooky::ShowBadHit() {
  Glow(MoveCueColorSwatch::Current().badHitColor);
  if (auto* trail = trailRenderer.Get()) {
    trail->emitting = false;
    trail->Clear();
  }
  for (auto& ref : light) {
    if (auto* l = ref.Get()) l->SetEnabled(false);
  }
}

}  // namespace Zentri::Kordo
