/*
 * Keeps one shared list of lights: enabling a light appends it, disabling erases it, so order
 * follows enabling.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {
namespace {
Static<std::vector<Light*>> enabledLights;
}  // namespace

const std::vector<Light*>& Light::Enabled() {
  return *enabledLights;
}

void Light::OnEnable() {
  enabledLights->push_back(this);
}

void Light::OnDisable() {
  std::erase(*enabledLights, this);
}

}  // namespace engine
