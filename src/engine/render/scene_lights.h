// Which lights reach a camera's pass: the sun (a scene's chosen one, or the brightest
// directional light) and the few point and spot lights nearest to reaching the eye.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace engine {

struct SceneLights {
  glm::vec3 sunDirection{0, -1, 0};  // where its light travels
  glm::vec3 sunColor{0};             // colour × intensity; black without a sun
  bool sunShadows = false;
  std::vector<Light*> local;  // at most `maxLights`
};

SceneLights GatherLights(const RenderSettings& settings, glm::vec3 eye, int maxLights);
/// The same into `lights`, whose list is reused: a frame's gathering allocates nothing.
void GatherLights(const RenderSettings& settings, glm::vec3 eye, int maxLights,
                  SceneLights& lights);

}  // namespace engine
