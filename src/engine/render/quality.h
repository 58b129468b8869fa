// Named quality levels: how much the renderer may spend on edges, shadows, pixels and lights.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
  std::string name;
  int samples = 4;  // multisampling of every target; 1 is off
  bool shadows = true;
  int shadowResolution = 2048;
  float shadowDistance = 20;  // metres from the eye that the sun's shadow covers
  float renderScale = 1;      // of the window's pixels
  int maxLights = 4;          // point and spot lights, at most four
  bool highlights = true;     // the glints of lights on smooth surfaces
};

/// "Low", "Medium" and "High", in that order.
std::vector<QualityLevel> DefaultQualityLevels();

}  // namespace engine
