// Darkens every camera's view to black and clears it again. One shared request (direction and
// duration) drives the overlays of all cameras at once; each overlay animates its own camera's
// overlay colour and the first to finish writes the end state. While the current overlay is
// fading, pause requests are refused.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri {

class ScreenFade : public engine::Component {
 public:
  enum class FadeState { off = 0, fadeIn = 1, fadeOut = 2, faded = 3 };

  /// The shared request and its result; the view is covered in every state but `off`.
  static inline engine::Static<FadeState> fadeState{FadeState::off};
  /// Seconds of the current fade; a running fade reads it on every step.
  static inline engine::Static<float> fadeTime{2.0f};
  /// The overlay created last.
  static inline engine::Static<ScreenFade*> instance;

  static void FadeOut(float seconds);
  static void FadeIn(float seconds);

  /// Black; its alpha is where a fade starts from.
  glm::vec4 fadeColor{0.01f, 0.01f, 0.01f, 1};

  bool isFading() const { return isFading_; }
  /// The colour laid over the camera's view now; alpha 0 while `fadeState` is `off`.
  glm::vec4 OverlayColor() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Fade(bool out);
  void Apply();

  glm::vec4 materialColor_{0, 0, 0, 0};
  bool isFading_ = false;
};

/// The overlay's opacity after `elapsed` of `duration` seconds, for a fade out or a fade in.
float FadeAlpha(bool out, double elapsed, double duration);

}  // namespace Zentri
