#include "core/fade/screen_fade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/log/log.h"

namespace Zentri {

float FadeAlpha(bool out, double elapsed, double duration) {
  const double t = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
  return static_cast<float>(out ? t : 1.0 - t);
}

void ScreenFade::FadeOut(float seconds) {
  platform::Log::Info("Fade out");
  fadeState = FadeState::fadeOut;
  fadeTime = seconds;
  if (auto* current = *instance) {
    current->fadeColor.a = 0;
    current->materialColor_ = current->fadeColor;
    current->Apply();
  }
}

void ScreenFade::FadeIn(float seconds) {
  platform::Log::Info("Fade in");
  fadeState = FadeState::fadeIn;
  fadeTime = seconds;
  if (auto* current = *instance) {
    current->fadeColor.a = 1;
    current->materialColor_ = current->fadeColor;
    current->Apply();
  }
}

glm::vec4 ScreenFade::OverlayColor() const {
  return *fadeState == FadeState::off ? glm::vec4(0) : materialColor_;
}

void ScreenFade::Awake() {
  fadeColor = {0, 0, 0, 0};
  materialColor_ = fadeColor;
  instance = this;
  Apply();
}

void ScreenFade::Update() {
  if (!isFading_ && (*fadeState == FadeState::fadeOut || *fadeState == FadeState::fadeIn)) {
    isFading_ = true;
    StartRoutine(Fade(*fadeState == FadeState::fadeOut));
  }
  Apply();
}

void ScreenFade::OnDisable() {
  // Deactivation ends the routine; a later activation must be able to start a new one.
  isFading_ = false;
}

void ScreenFade::OnDestroy() {
  if (*instance == this) instance = nullptr;
  if (auto* camera = GetComponent<engine::Camera>()) camera->overlayColor = glm::vec4(0);
}

engine::Routine ScreenFade::Fade(bool out) {
  co_await engine::NextFrame();
  double elapsed = 0;
  materialColor_ = glm::vec4(glm::vec3(fadeColor), out ? 0.0f : fadeColor.a);
  isFading_ = true;
  Apply();
  while (elapsed < *fadeTime) {
    co_await engine::EndOfFrame();
    elapsed += engine::Time().deltaTime;
    materialColor_.a = FadeAlpha(out, elapsed, *fadeTime);
    Apply();
  }
  isFading_ = false;
  // A request the other way that came while this fade ran is carried out next (Update starts
  // it); dropping it would leave the view black, or clear, against the latest wish.
  if (*fadeState == (out ? FadeState::fadeOut : FadeState::fadeIn)) {
    fadeState = out ? FadeState::faded : FadeState::off;
  }
  Apply();
}

void ScreenFade::Apply() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->overlayColor = OverlayColor();
}

}  // namespace Zentri
