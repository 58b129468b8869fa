/*
 * Places, colours and animates one reusable score label. `Start` registers a callback with
 * `CueSession`, through which a hit reaches `ShowScore`; that sets text, colour and start position
 * and switches the state to `playing`. `Update` does the rest frame by frame, including showing
 * and hiding the canvas. The alpha of `scoreColor` is also the timer: when it runs out, the popup
 * goes idle.
 */
#include "session/feedback/hit_score_display_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "rhythm/cues/cue_session.h"

namespace Zentri {

glm::vec4 ScoreColour(int score, int threshold1, int threshold2, glm::vec4 low, glm::vec4 middle,
                      glm::vec4 high) {
  // The later test overrides the earlier one, so `threshold2` should not lie below `threshold1`.
  // With 15 and 30, a score of 15 stays low, 16 is middle, 30 is still middle and 31 is high.
  glm::vec4 colour = low;
  if (score > threshold1) colour = middle;
  if (score > threshold2) colour = high;
  return colour;
}

std::string ScoreLabel(int score, int multiplier) {
  return "+" + std::to_string(score * multiplier);
}

// Splits the direction from eyes to hit into yaw and pitch, clamps each, and rebuilds a point at a
// fixed distance, so the hit's own distance has no effect. With the default bounds, a level hit 30
// degrees to the right gives yaw 16 and pitch -4, 1.4 from the eyes.
glm::vec3 PopupStart(glm::vec3 hit, glm::vec3 eyes, const PopupBounds& bounds) {
  const glm::vec3 towards = hit - eyes;
  const float level = std::hypot(towards.x, towards.z);
  // A hit straight above or below the eyes has no usable yaw; it counts as 0 and so goes to the
  // right at `minYaw`.
  float yaw = level > 1e-5f ? std::atan2(towards.x, towards.z) : 0.0f;
  float pitch = std::atan2(towards.y, std::max(level, 1e-5f));
  const float side = yaw < 0 ? -1.0f : 1.0f;
  // The size of the yaw is clamped apart from its sign, which keeps left hits on the left.
  yaw = side * std::clamp(std::abs(yaw), glm::radians(bounds.minYaw), glm::radians(bounds.maxYaw));
  pitch = std::clamp(pitch, glm::radians(bounds.minPitch), glm::radians(bounds.maxPitch));
  const glm::vec3 way{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                      std::cos(pitch) * std::cos(yaw)};
  return eyes + way * bounds.distance;
}

void HitScoreDisplayController::Start() {
  instance = this;
  // The callback outlives no one by itself: it holds a `Ref`, and reports false once the popup is
  // gone, so the caller learns whether the score was shown.
  engine::Ref<HitScoreDisplayController> self(*this);
  *Kordo::CueSession::scorePopup = [self](int score, int baseScore, glm::vec3 position) {
    auto* popup = self.Get();
    if (popup) popup->ShowScore(score, baseScore, position);
    return popup != nullptr;
  };
  if (!scoreText) {
    if (auto* text = gameObject.GetComponentInChildren<engine::Text>(true)) scoreText = *text;
  }
  if (!canvas) {
    if (auto* found = gameObject.GetComponentInChildren<engine::Canvas>(true)) canvas = *found;
  }
}

void HitScoreDisplayController::OnDestroy() {
  // Only the registered instance clears the shared pointers; a later popup that took over keeps
  // its registration.
  if (*instance == this) {
    instance = nullptr;
    *Kordo::CueSession::scorePopup = nullptr;
  }
}

void HitScoreDisplayController::ShowScore(int score, int /*baseScore*/, glm::vec3 startPosition) {
  scoreColor =
      ScoreColour(score, scoreThreshold1, scoreThreshold2, scoreColor1, scoreColor2, scoreColor3);
  scoreColor.a = 1;
  glm::vec3 start = startPosition;
  if (auto* camera = engine::Camera::Main()) {
    // `PopupStart` expects +z to be ahead, so hit and eyes go into the parent's space and the
    // result comes back to world space.
    const auto* space = transform.Parent();
    const glm::vec3 eyes = camera->transform.Position();
    start = space ? space->TransformPoint(PopupStart(space->InverseTransformPoint(startPosition),
                                                     space->InverseTransformPoint(eyes)))
                  : PopupStart(startPosition, eyes);
  }
  transform.SetPosition(start);
  const int multiplier = scoreMultiplier ? scoreMultiplier->value() : 1;
  if (auto* text = scoreText.Get()) {
    text->SetText(ScoreLabel(score, multiplier));
    text->SetColor(scoreColor);
  }
  state = State::playing;
}

void HitScoreDisplayController::Update() {
  auto* shown = canvas.Get();
  if (state == State::idle) {
    if (shown && shown->IsEnabled()) shown->SetEnabled(false);
    return;
  }
  const float dt = static_cast<float>(engine::Time().deltaTime);
  // Alpha falls from 1 at 2 per second, so the label lasts 0.5 s and rises 0.25 in that time.
  scoreColor.a -= kFadePerSecond * dt;
  if (scoreColor.a <= 0) {
    // The canvas is switched off by the idle branch on the next update.
    state = State::idle;
    return;
  }
  if (shown) shown->SetEnabled(true);
  transform.SetLocalPosition(transform.LocalPosition() +
                             transform.LocalRotation() * glm::vec3(0, kRisePerSecond * dt, 0));
  if (auto* text = scoreText.Get()) text->SetColor(scoreColor);
}

}  // namespace Zentri
