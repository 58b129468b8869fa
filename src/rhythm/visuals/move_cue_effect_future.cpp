/*
 * Finds the parts of a cue by child name, then moves them between three states: ready, struck and
 * badly hit. SetHand gathers the parts and ends in Reset, which dresses the cue in its hand's
 * materials and colours and makes it ready. PlayHitEffect swaps the visible parts for a burst
 * scaled by the hit, while ShowBadHit recolours the cue and leaves it in view. Both switch parts
 * off, so a used cue needs Reset before it is shown again. Each part is optional: a missing one
 * leaves its reference empty and is skipped.
 */
#include "rhythm/visuals/move_cue_effect_future.h"

#include "core/tools/objects.h"
#include "engine/render/light.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

namespace {
engine::GameObject* Child(const engine::GameObject& root, std::string_view name) {
  return Tools::Objects::FindChild(root, name, true);
}
engine::ParticleSystem* SystemOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

void MoveCueEffectControllerFuture::SetHand(int cueHand) {
  // Finding "FX_Hit" also marks the search as done. Later calls skip it, so ringSize_ and
  // sparkSpeed_ keep the values as built; read again after a hit, they would be values already
  // scaled, and the scaling would build up.
  if (!hitEffects) {
    if (auto* burst = Child(gameObject, "FX_Hit")) {
      hitEffects = *burst;
      burst->SetActive(false);
      if (auto* main = burst->GetComponent<engine::ParticleSystem>()) hitMain = *main;
    }
    if (auto* glow = Child(gameObject, "Glow")) {
      if (auto* renderer = glow->GetComponent<engine::MeshRenderer>()) glowRenderer = *renderer;
    }
    if (transform.Parent()) {
      arrowIcon = ParentArrow();
      lightEffects = ParentLights();
    }
    if (auto* ring = SystemOf(Child(gameObject, "Hit_Ring"))) {
      hitRing = *ring;
      ringSize_ = ring->startSize.max;
    }
    if (auto* glow = SystemOf(Child(gameObject, "Hit_MeshGlow"))) meshGlow = *glow;
    if (auto* target = Child(gameObject, "Target")) hitTargetBase = *target;
    auto* rings = Child(gameObject, "FX_Idle");
    if (!rings) rings = Child(gameObject, "FX_Idle_Curved");
    if (rings) hitTargetRings = *rings;
    if (auto* trails = Child(gameObject, "FX_Idle_RingsTrail")) hitTargetRingTrails = *trails;
    if (auto* sparks = SystemOf(Child(gameObject, "Hit_Sparks"))) sparkSpeed_ = sparks->startSpeed;
  }
  MoveCueEffectController::SetHand(cueHand);
  for (auto& ref : pSystems) {
    auto* system = ref.Get();
    // Systems built with a single colour keep it; only two-colour ones take the hand's pair.
    // Particles already out are cleared, since they were born in the old colours.
    if (!system || !IsTwoColour(*system)) continue;
    system->startColor = {mainColor, rampColor};
    system->Clear();
  }
  Reset();
}

void MoveCueEffectControllerFuture::Reset() {
  SetBaseColours();
  if (auto* arrow = arrowIcon.Get()) {
    arrow->OwnMaterial().SetColor("_Color", mainColor);
    arrow->SetEnabled(true);
  }
  const auto& swatch = MoveCueColorSwatch::Current();
  // Without the material manager `body` and `glow` stay empty: the renderers keep the materials
  // they have, and only the tints and lights are set.
  auto* materials = *KordoMoveCueMaterialManager::instance;
  engine::Ref<engine::Material> body, glow;
  glm::vec4 lightColour = mainColor;
  switch (hand) {
    case 0:
      if (materials) body = materials->leftCue, glow = materials->leftGlow;
      lightColour = swatch.left1;
      break;
    case 1:
      if (materials) body = materials->rightCue, glow = materials->rightGlow;
      lightColour = swatch.right1;
      break;
    case 3:
      if (materials) body = materials->blockCue, glow = materials->blockGlow;
      lightColour = swatch.none1;
      break;
    default:
      // A cue for no hand keeps whatever materials and light colours it had.
      break;
  }
  if (body) {
    for (auto& ref : mRenderers) {
      auto* renderer = ref.Get();
      // The halo gets its glow material below and the arrow has its own tint, so the body's
      // material must pass both by.
      if (renderer && renderer != glowRenderer.Get() && renderer != arrowIcon.Get()) {
        renderer->material = body;
      }
    }
  }
  if (auto* renderer = glowRenderer.Get()) {
    if (glow) renderer->material = glow;
    renderer->SetEnabled(true);
  }
  if (hand != 2) {
    for (auto& ref : lightEffects) {
      if (auto* light = ref.Get()) {
        light->SetEnabled(true);
        light->color = glm::vec3(lightColour);
      }
    }
  }
  if (auto* target = hitTargetBase.Get()) target->SetActive(true);
  if (auto* rings = hitTargetRings.Get()) rings->SetActive(true);
}

void MoveCueEffectControllerFuture::PlayHitEffect(float hitStrength) {
  // This test comes before anything is hidden, so a cue without a hit object stays in view as it
  // was.
  if (!hitEffects) return;
  if (auto* arrow = arrowIcon.Get()) {
    arrow->SetEnabled(false);
    arrow->OwnMaterial().SetColor("_Color", mainColor);
  }
  for (auto& ref : lightEffects) {
    if (auto* light = ref.Get()) light->SetEnabled(false);
  }
  // Switching this object off takes all below it along, so the hit object must not be its child.
  if (auto* target = hitTargetBase.Get()) target->SetActive(false);
  if (auto* rings = hitTargetRings.Get()) rings->SetActive(false);
  // The halo goes with the body it lit: a hit cue waits a while where it was struck, close to
  // the eyes, and its glow there would hide what comes next.
  if (auto* renderer = glowRenderer.Get()) renderer->SetEnabled(false);
  if (auto* main = hitMain.Get()) {
    // The hit object's own system only carries the strength; its children draw the burst.
    main->maxParticles = 0;
    main->startColor = {mainColor, rampColor};
    main->startSpeed = {20 * hitStrength};
    main->speedOverLifetime = engine::AnimationCurve::Constant(0, 1, strength * hitStrength);
  }
  if (auto* ring = hitRing.Get()) {
    ring->startColor = {mainColor, rampColor};
    // Scales the largest size as built. With 0.06 and `strength` 1, a hit of 0.5 gives 0.06 × 2 ×
    // 0.5 = 0.06 and a hit of 1 gives 0.12.
    ring->startSize = {ringSize_ * 2 * hitStrength * strength};
  }
  if (auto* glow = meshGlow.Get()) glow->startColor = {mainColor};
  if (auto* sparks = SystemOf(Child(*hitEffects, "Hit_Sparks"))) {
    // Starts from the speeds as built, not from the last hit's: 1.2 to 3.0 at a hit of 0.5 becomes
    // 0.6 to 1.5.
    sparks->startSpeed = {sparkSpeed_.min * hitStrength, sparkSpeed_.max * hitStrength};
  }
  StartBurst();
}

void MoveCueEffectControllerFuture::ShowBadHit() {
  if (auto* materials = *KordoMoveCueMaterialManager::instance) {
    for (auto& ref : mRenderers) {
      auto* renderer = ref.Get();
      // The halo is not skipped here, so it may get the body's bad-hit material for a moment. The
      // assignment after the loop gives it the glow one and has to come second.
      if (renderer && renderer != arrowIcon.Get()) renderer->material = materials->badhitCue;
    }
    if (auto* renderer = glowRenderer.Get()) renderer->material = materials->badhitGlow;
  }
  if (auto* rings = hitTargetRings.Get()) rings->SetActive(false);
  if (auto* arrow = arrowIcon.Get()) arrow->SetEnabled(false);
  for (auto& ref : lightEffects) {
    if (auto* light = ref.Get()) light->SetEnabled(false);
  }
}

}  // namespace Zentri::Kordo
