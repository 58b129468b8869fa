/*
 * Runs one fade at a time over the glow of the mesh renderers below the object. FadeIn, FadeOut
 * and Start all lead to Restart, which replaces the running routine; FadeSequence then moves one
 * shared value frame by frame and writes it to the materials through GlowAt. A fade-out ends by
 * disabling the renderers, and the next fade enables them again first.
 */
#include "session/environments/game_environment.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "platform/log/log.h"

namespace Zentri {

glm::vec4 GlowAt(glm::vec4 stored, float value) {
  return {stored.r, stored.g, stored.b, std::clamp(std::min(stored.a, value), 0.0f, 1.0f)};
}

void GameEnvironment::Start() {
  if (fadeInOnStart) FadeIn();
}

void GameEnvironment::FadeIn(float newFadeTime) {
  Restart(newFadeTime);
}

void GameEnvironment::FadeOut(float newFadeTime) {
  Restart(-newFadeTime);
}

void GameEnvironment::Restart(float t) {
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeSequence(t));
}

engine::Routine GameEnvironment::FadeSequence(float t) {
  const bool fadingOut = t < 0;
  // A fade of no length jumps to its end on the first step.
  const float speed = t == 0 ? 1e6f : 1.0f / t;
  fading_ = true;

  // Held by ref: a child may go while the fade runs.
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  for (auto* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderers.emplace_back(renderer);
  }
  // Taken once only, since a later fade would read alphas that an earlier one had already changed.
  if (!colors) {
    colors.emplace();
    for (const auto& renderer : renderers) {
      colors->push_back(renderer->material
                            ? renderer->material->GetColor(kGlowColorProperty, glm::vec4(1))
                            : glm::vec4(1));
    }
  }

  // Starting from the brightest alpha now shown lets an interrupted fade go on from there: from
  // 0.4, a 1.5 second fade-out takes about 0.6 seconds.
  float value = 0;
  for (const auto& renderer : renderers) {
    renderer->SetEnabled(true);
    if (renderer->material) {
      value = std::max(value, renderer->material->GetColor(kGlowColorProperty).a);
    }
  }
  if (logInitialFadeSequence && !fadingOut) {
    value = 0;
    logInitialFadeSequence = false;
  }

  while ((!fadingOut && value <= 1) || (fadingOut && value >= 0)) {
    // The last step carries the value past 0 or 1 and is still written; the clamp in GlowAt turns
    // it into the exact end.
    value += static_cast<float>(engine::Time().deltaTime) * speed;
    // Renderers found now that were not there at the first fade keep their own colour.
    for (std::size_t i = 0; i < renderers.size() && i < colors->size(); ++i) {
      auto* renderer = renderers[i].Get();
      if (auto* material = renderer ? renderer->material.Get() : nullptr) {
        material->SetColor(kGlowColorProperty, GlowAt((*colors)[i], value));
      }
    }
    co_await engine::NextFrame();
  }

  if (fadingOut) {
    for (const auto& renderer : renderers) {
      if (renderer) renderer->SetEnabled(false);
    }
  }
  fading_ = false;
  platform::Log::Info("fade sequence end : {}", fadingOut ? "True" : "False");
}

}  // namespace Zentri
