#include "session/feedback/hit_score_display_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri {

glm::vec4 ScoreColour(int score, int threshold1, int threshold2, glm::vec4 low, glm::vec4 middle,
                      glm::vec4 high) {
  glm::vec4 colour = low;
  if (score > threshold1) colour = middle;
  if (score > threshold2) colour = high;
  return colour;
}

std::string ScoreLabel(int score, int multiplier) {
  return "+" + std::to_string(score * multiplier);
}

void HitScoreDisplayController::Start() {
  instance = this;
  if (!scoreText) {
    if (auto* text = gameObject.GetComponentInChildren<engine::Text>(true)) scoreText = *text;
  }
  if (!canvas) {
    if (auto* found = gameObject.GetComponentInChildren<engine::Canvas>(true)) canvas = *found;
  }
}

void HitScoreDisplayController::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void HitScoreDisplayController::ShowScore(int score, int /*baseScore*/, glm::vec3 startPosition) {
  scoreColor =
      ScoreColour(score, scoreThreshold1, scoreThreshold2, scoreColor1, scoreColor2, scoreColor3);
  scoreColor.a = 1;
  transform.SetPosition(startPosition);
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
  scoreColor.a -= kFadePerSecond * dt;
  if (scoreColor.a <= 0) {
    state = State::idle;
    return;
  }
  if (shown) shown->SetEnabled(true);
  transform.SetLocalPosition(transform.LocalPosition() +
                             transform.LocalRotation() * glm::vec3(0, kRisePerSecond * dt, 0));
  if (auto* text = scoreText.Get()) text->SetColor(scoreColor);
}

}  // namespace Zentri
