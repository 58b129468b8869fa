// The older per-cue colouring, kept for cues built before the effect forms: the hand's colours on
// its particle systems, its lights and arrow, and a glow on every renderer, red after a bad hit.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

class CueColorSelector : public engine::Component {
 public:
  glm::vec4 none1 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 none2 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 left1 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 left2 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 right1 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 right2 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 badHitColor{1, 0, 0, 1};
  std::vector<engine::Ref<engine::MeshRenderer>> mRenderers;
  std::vector<engine::Ref<engine::ParticleSystem>> pSystems;
  glm::vec4 c1 = MoveCueColorSwatch::ColourOptions::kYellow;
  glm::vec4 c2 = MoveCueColorSwatch::ColourOptions::kYellow;

  /// Hand: Left 0, Right 1, None 2; Both keeps the colours chosen before.
  void Init(int hand);
  void ResetColor();
  void SetBadHitColor();

 private:
  void Glow(glm::vec4 colour);
};

}  // namespace Zentri::Kordo
