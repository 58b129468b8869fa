/*
 * Colours one cue from its own colour fields instead of the swatch in use. Init gathers the
 * particle systems and mesh renderers below the object, settles on the pair c1 and c2, and ends in
 * ResetColor, which paints the parent's light and arrow and hands c1 to Glow. Glow walks the list
 * Init filled, so before Init it changes nothing. A bad hit goes through Glow alone: light and
 * arrow keep c1, and ResetColor brings the glow back.
 */
#include "rhythm/visuals/cue_color_selector.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "rhythm/visuals/move_cue_effect_controller.h"

namespace Zentri::Kordo {

namespace {
constexpr float kGlow = 1.31f;
}

void CueColorSelector::Init(int hand) {
  // Emptied first, so a second Init does not list the same objects twice.
  pSystems.clear();
  mRenderers.clear();
  for (auto* system : gameObject.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    pSystems.emplace_back(*system);
  }
  for (auto* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!renderer->gameObject.GetComponent<engine::ParticleSystem>()) {
      mRenderers.emplace_back(*renderer);
    }
  }
  if (hand == 0) c1 = left1, c2 = left2;
  if (hand == 1) c1 = right1, c2 = right2;
  if (hand == 2) c1 = none1, c2 = none2;
  for (auto& ref : pSystems) {
    auto* system = ref.Get();
    if (system && IsTwoColour(*system)) system->startColor = {c1, c2};
  }
  ResetColor();
}

void CueColorSelector::Glow(glm::vec4 colour) {
  for (auto& ref : mRenderers) {
    if (auto* renderer = ref.Get()) {
      auto& material = renderer->OwnMaterial();
      material.SetColor("_EmissionColor", colour * kGlow);
      // The second emission colour is weaker: 1.31 * 0.4 = 0.524 of the colour.
      material.SetColor("_Emission", colour * (kGlow * 0.4f));
    }
  }
}

void CueColorSelector::ResetColor() {
  if (auto* parent = transform.Parent()) {
    if (auto* light = parent->gameObject.GetComponentInChildren<engine::Light>(true)) {
      light->color = glm::vec3(c1);
    }
    if (auto* arrow = parent->Find("Arrow")) {
      if (auto* renderer = arrow->gameObject.GetComponent<engine::MeshRenderer>()) {
        renderer->OwnMaterial().SetColor("_Color", c1);
      }
    }
  }
  Glow(c1);
}

void CueColorSelector::SetBadHitColor() {
  Glow({1, 0, 0, 1});
}

}  // namespace Zentri::Kordo
