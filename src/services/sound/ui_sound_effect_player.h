// Gives menu controls their sounds without each panel asking for them: an installer on a menu's
// root adds a player to every button, toggle, slider and input field below it, and the player
// sounds the hover and the press through the UI sound manager.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class GameObject;
}

namespace Zentri::SoundEffects {

/// Sounds a hover (at most every 50 ms across all controls) and a press on its control.
class UISoundEffectPlayer : public engine::Component,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerDownHandler {
 public:
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

/// Waits until the sound effects are ready, then equips every control below its object once.
class UISoundEffectInstaller : public engine::Component {
 public:
  void Update() override;
  bool installed() const { return installed_; }

  /// Adds a player to each control in `root` and below it that has none; returns how many.
  static int Install(engine::GameObject& root);

 private:
  bool installed_ = false;
};

}  // namespace Zentri::SoundEffects
