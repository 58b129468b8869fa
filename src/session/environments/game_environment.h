// Fades the glow of everything drawn below its object in or out: light beams, lit signs, the
// glow of an environment's props. Each renderer keeps the colour its material had before the
// first fade, and its glow never rises above that colour's alpha.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class MeshRenderer;
}

namespace Zentri {

/// The colour property a glow is drawn with: the colour of the unlit and additive materials.
inline constexpr const char* kGlowColorProperty = "_Color";

/// The glow colour of a renderer whose first colour was `stored`, at fade value `value`.
glm::vec4 GlowAt(glm::vec4 stored, float value);

class GameEnvironment : public engine::Component {
 public:
  float fadeTime = 1.5f;
  /// When set, the first fade-in starts from no glow at all rather than from where it is.
  bool logInitialFadeSequence = false;
  /// The scene's own event: fade in as soon as the object starts.
  bool fadeInOnStart = false;
  /// Each renderer's colour before the first fade, in the order the renderers are found.
  std::optional<std::vector<glm::vec4>> colors;

  void FadeIn() { FadeIn(fadeTime); }
  void FadeIn(float newFadeTime);
  void FadeOut() { FadeOut(fadeTime); }
  void FadeOut(float newFadeTime);
  bool IsFading() const { return fading_; }

  void Start() override;

 private:
  /// `t` seconds, negative for a fade-out.
  engine::Routine FadeSequence(float t);
  void Restart(float t);

  engine::RoutineId fade_ = 0;
  bool fading_ = false;
};

}  // namespace Zentri
