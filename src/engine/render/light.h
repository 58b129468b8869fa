// A light in the scene. The renderer takes the brightest few that reach what it draws.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  glm::vec3 color{1, 1, 1};  // linear
  float intensity = 1;
  float range = 10;      // point and spot
  float spotAngle = 45;  // degrees, full cone
  bool castsShadows = false;

  void OnEnable() override;
  void OnDisable() override;
  /// Every enabled light on an active object.
  static const std::vector<Light*>& Enabled();
};

}  // namespace engine
