// The cue colours the player chooses: a library of swatches (one shaped for colour-blind
// players), the one in use, and the shared cue materials that take its colours.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/render/material.h"

namespace Zentri::Kordo {

class MoveCueColorSwatch : public engine::Component {
 public:
  struct ColourOptions {
    static constexpr glm::vec4 kYellow{1, 0.9215686f, 0.0156863f, 1};
    glm::vec4 none1 = kYellow;
    glm::vec4 none2 = kYellow;
    glm::vec4 left1 = kYellow;
    glm::vec4 left2 = kYellow;
    glm::vec4 right1 = kYellow;
    glm::vec4 right2 = kYellow;
    glm::vec4 badHitColor{1, 0, 0, 1};
    glm::vec4 targetColor{1, 0, 0, 1};
    std::string name;
  };

  ColourOptions colourOptions;
  std::vector<ColourOptions> swatchLibrary;

  static inline engine::Static<MoveCueColorSwatch*> instance;
  /// Raised whenever a swatch is chosen, also the one already in use.
  static inline engine::Static<engine::Event<>> onSwatchChanged;

  /// The library the game ships: "default" and "contrast" (told apart without hue).
  static std::vector<ColourOptions> DefaultLibrary();
  /// Takes the first swatch of that name; an unknown name changes nothing and raises nothing.
  bool SetPlayerColours(const std::string& colourSwatchName);
  /// The main and ramp colour for a hand (Left 0, Right 1, None 2, Both 3).
  static std::pair<glm::vec4, glm::vec4> ColoursFor(const ColourOptions& swatch, int hand);
  /// The swatch in use, or the first of the default library with none in the scene.
  static const ColourOptions& Current();

  void Awake() override;
  void OnDestroy() override;
};

/// The shared materials of every cue, recoloured from the swatch in use.
class KordoMoveCueMaterialManager : public engine::Component {
 public:
  engine::Ref<engine::Material> leftCue, leftGlow, rightCue, rightGlow, blockCue, blockGlow,
      squatCue, squatGlow, badhitCue, badhitGlow;

  static inline engine::Static<KordoMoveCueMaterialManager*> instance;
  void SetCueColours();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri::Kordo
