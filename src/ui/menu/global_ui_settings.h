// The menu scene's animation timings: how long a list takes to come to rest and how statistics
// count up. Lists and statistics views read the scene's one instance, and fall back to these
// defaults when the scene has none.
#pragma once

#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Zentri {

class GlobalUISettings : public engine::Component {
 public:
  static inline engine::Static<GlobalUISettings*> instance;

  static constexpr float kScrollTime = 0.3f;
  static constexpr float kStatsAnimTime = 1.0f;
  static constexpr engine::Ease kEasing = engine::Ease::OutCirc;

  float scrollTime = kScrollTime;
  engine::Ease scrollEasing = kEasing;
  float statsAnimTime = kStatsAnimTime;
  engine::Ease statsEasing = kEasing;

  // The scene's values, or the defaults above when no menu scene is loaded.
  static float ScrollTime();
  static engine::Ease ScrollEasing();
  static float StatsAnimTime();
  static engine::Ease StatsEasing();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri
