// The floating label at each hit: "+" and the points times the multiplier, coloured by how good
// the hit was, rising and fading over half a second. The cues also play their hit sound through
// the audio source on its object.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/observables/observable_value.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Zentri {

/// The colour of a hit of `score` points before the multiplier; both tests are strict.
glm::vec4 ScoreColour(int score, int threshold1, int threshold2, glm::vec4 low, glm::vec4 middle,
                      glm::vec4 high);
/// "+" and score × multiplier.
std::string ScoreLabel(int score, int multiplier);

/// How far from the eyes a hit's popup starts, and within which angles of straight ahead
/// (degrees; negative is down, the side taken from the hit): between the lanes the cues come in
/// along and the readouts beside them, below the messages, so that it hides neither the next cue
/// nor a readout.
struct PopupBounds {
  float distance = 1.4f;
  float minYaw = 14;
  float maxYaw = 16;
  float minPitch = -12;
  float maxPitch = -4;
};

/// Where the popup of a hit at `hit` starts for eyes at `eyes`, both in the space the HUD is laid
/// out in (facing +z): on the hit's side (the right for a hit straight ahead), as near its
/// direction as `bounds` allow.
glm::vec3 PopupStart(glm::vec3 hit, glm::vec3 eyes, const PopupBounds& bounds = {});

class HitScoreDisplayController : public engine::Component {
 public:
  enum class State { idle = 0, playing = 1 };
  static constexpr float kFadePerSecond = 2;
  static constexpr float kRisePerSecond = 0.5f;

  static inline engine::Static<HitScoreDisplayController*> instance;

  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Canvas> canvas;
  int scoreThreshold1 = 15;
  int scoreThreshold2 = 30;
  glm::vec4 scoreColor1{1, 0.92f, 0.016f, 1};
  glm::vec4 scoreColor2{0, 1, 1, 1};
  glm::vec4 scoreColor3{0, 1, 0, 1};
  glm::vec4 scoreColor{1};
  State state = State::idle;
  /// The running multiplier; 1 without one.
  engine::Ref<ObservableValue<int>> scoreMultiplier;

  /// Restarts the popup for a hit at `startPosition`, seen from the main camera in the space of
  /// the popup's parent, at its `PopupStart`; `baseScore` is not shown.
  void ShowScore(int score, int baseScore, glm::vec3 startPosition);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Zentri
