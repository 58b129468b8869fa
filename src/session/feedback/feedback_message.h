// A tutorial message popup at one place on the screen: it scales in with a spring, stays a few
// seconds, scales out and hides. It shows only while the cue factory teaches; while busy it drops
// further messages rather than queueing them.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "vr/events/global_events.h"

namespace Zentri {

/// The text key of a message: upper case, every blank an underscore.
std::string MessageKey(const std::string& message);

class FeedbackMessage : public engine::Component {
 public:
  MessagePosition messagePosition = MessagePosition::LEFT;
  float tweenTime = 1.25f;
  /// Set to 4 when the popup wakes.
  float messageDisplayTime = 1.5f;
  engine::Ease tweenInEasing = engine::Ease::OutElastic;
  engine::Ease tweenOutEasing = engine::Ease::InElastic;
  engine::Ref<engine::Text> label;
  glm::vec3 tweenInVal{1};
  glm::vec3 initVal{0.007f};
  bool isBusy = false;
  /// Where messages come from; the one under "Global" when not set.
  engine::Ref<GlobalEvents> events;

  void DisplayMessage(const std::string& message, MessagePosition position);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Show();
  engine::Routine Scale(glm::vec3 from, glm::vec3 to, engine::Ease ease);
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri
