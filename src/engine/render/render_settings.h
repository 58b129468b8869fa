// How a scene's air and sky look: ambient light from above, the horizon and below, fog, the sky's
// gradient and the sun. A scene (an environment) sets these when it is built.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/light.h"

namespace engine {

enum class FogMode { Off, Linear, Exponential };

class RenderSettings : public Service {
 public:
  explicit RenderSettings(World&) {}

  // Hemispheric ambient light, linear colours.
  glm::vec3 ambientSky{0.18f, 0.18f, 0.2f};
  glm::vec3 ambientEquator{0.1f, 0.1f, 0.1f};
  glm::vec3 ambientGround{0.05f, 0.045f, 0.04f};

  FogMode fogMode = FogMode::Off;
  glm::vec3 fogColor{0.05f, 0.05f, 0.06f};
  float fogStart = 10;  // linear
  float fogEnd = 60;
  float fogDensity = 0.03f;  // exponential, per metre

  // The sky behind everything when a camera clears to it.
  glm::vec3 skyTop{0.05f, 0.08f, 0.2f};
  glm::vec3 skyHorizon{0.5f, 0.45f, 0.4f};
  glm::vec3 skyGround{0.04f, 0.035f, 0.03f};
  float sunGlow = 1;

  /// The sun; when empty, the brightest enabled directional light.
  Ref<Light> sun;
};

}  // namespace engine
