// The two hand colours: a glove, its hint and its cues share one per hand, and nothing else uses
// them. Blue and orange stay apart for players who tell red from green poorly.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/statics.h"
#include "engine/render/material.h"

namespace Vorta {

struct HandColours {
  glm::vec4 left1;   // linear
  glm::vec4 right1;  // linear

  static HandColours Default() { return {engine::Hex(0x2f86ff), engine::Hex(0xff7a1f)}; }
};

/// What the gloves are painted in; the cue colour swatch replaces it and tells the rig.
inline engine::Static<HandColours> currentHandColours{HandColours::Default()};

}  // namespace Vorta
