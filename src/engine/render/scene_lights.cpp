/*
 * Picks the lights for one camera's pass: a directional light as the sun, and the point and spot
 * lights whose reach comes closest to the eye. The overload returning a value forwards to the one
 * that refills the caller's struct, where thread-local scratch lists keep their memory between
 * calls.
 */
#include "engine/render/scene_lights.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Weighted as the eye sees it: green at intensity 1 gives 0.7152 and outranks blue at intensity 9,
// about 0.65.
float Brightness(const Light& light) {
  return light.intensity * glm::dot(light.color, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

}  // namespace

SceneLights GatherLights(const RenderSettings& settings, glm::vec3 eye, int maxLights) {
  SceneLights lights;
  GatherLights(settings, eye, maxLights, lights);
  return lights;
}

void GatherLights(const RenderSettings& settings, glm::vec3 eye, int maxLights,
                  SceneLights& lights) {
  lights.sunDirection = glm::vec3(0, -1, 0);
  lights.sunColor = glm::vec3(0);
  lights.sunShadows = false;
  lights.local.clear();
  Light* sun = settings.sun.Get();
  if (sun && !sun->IsActiveAndEnabled()) sun = nullptr;
  static thread_local std::vector<Light*> local;
  local.clear();
  for (Light* light : Light::Enabled()) {
    if (!light->IsActiveAndEnabled()) continue;
    if (light->type == LightType::Directional) {
      // While settings.sun is set no other light stands in for it, even when it is inactive.
      if (!settings.sun && (!sun || Brightness(*light) > Brightness(*sun))) sun = light;
    } else {
      local.push_back(light);
    }
  }
  if (sun) {
    lights.sunDirection = glm::normalize(sun->transform.Forward());
    lights.sunColor = sun->color * sun->intensity;
    lights.sunShadows = sun->castsShadows;
  }
  // The lights that reach furthest towards the eye matter most; ties keep their order.
  static thread_local std::vector<std::pair<float, std::size_t>> order;
  order.clear();
  for (std::size_t k = 0; k < local.size(); ++k) {
    // Negative inside the light's range; distance 10 with range 8 scores 2 and beats distance 5
    // with range 1.
    order.emplace_back(glm::distance(local[k]->transform.Position(), eye) - local[k]->range, k);
  }
  std::sort(order.begin(), order.end());
  const auto keep =
      std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(maxLights, 0)));
  for (std::size_t k = 0; k < keep; ++k) lights.local.push_back(local[order[k].second]);
}
}  // namespace engine
