// The hover and press sounds of every menu control: one rollover sound at most every 50 ms, and
// a press sound that a control may override. Once a locator has placed it, every control sound
// plays positioned at the menu.
#pragma once

#include <chrono>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri::SoundEffects {

class UISoundEffectManager : public engine::Component {
 public:
  static constexpr std::chrono::milliseconds kRollOverGap{50};

  SoundEffectId buttonClickEffect = SoundEffectId::Kordo_UISelectGeneric;
  SoundEffectId rollOverEffect = SoundEffectId::Kordo_UIRollOver;
  bool source3d = false;
  glm::vec3 location{0};
  engine::Clock::WallTime nextRollOver = engine::Clock::WallTime::min();

  static inline engine::Static<UISoundEffectManager*> instance;

  /// Plays `overrideEffect`, or else buttonClickEffect.
  void PlayButtonPressEffect(std::optional<SoundEffectId> overrideEffect = std::nullopt);
  /// Silent within 50 ms of the last rollover sound.
  void PlayRollOverEffect();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Play(SoundEffectId id) const;
};

/// Gives the press of its control a sound of its own.
class UISoundEffectOverride : public engine::Component {
 public:
  SoundEffectId buttonPressOverride = SoundEffectId::Kordo_UISelectGeneric;
};

/// Placed on a world-space menu: from its start on, control sounds play where it stands.
class UISoundEffectLocator : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Zentri::SoundEffects
