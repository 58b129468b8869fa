/*
 * Builds the levels afresh on each call; fields left out of an initializer take the struct's
 * defaults, so Medium and High keep highlights on while Low turns them off.
 */
#include "engine/render/quality.h"

namespace engine {

std::vector<QualityLevel> DefaultQualityLevels() {
  return {
      {.name = "Low",
       .samples = 1,
       .shadows = false,
       .shadowResolution = 512,
       .shadowDistance = 10,
       .renderScale = 0.75f,
       .maxLights = 1,
       .highlights = false},
      {.name = "Medium",
       .samples = 4,
       .shadows = true,
       .shadowResolution = 1024,
       .shadowDistance = 15,
       .renderScale = 1,
       .maxLights = 2},
      {.name = "High",
       .samples = 4,
       .shadows = true,
       .shadowResolution = 2048,
       .shadowDistance = 20,
       .renderScale = 1,
       .maxLights = 4},
  };
}

}  // namespace engine
