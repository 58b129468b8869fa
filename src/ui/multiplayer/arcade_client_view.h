// On a headset of an arcade venue: the panel where a player types the name their turn is kept
// under and starts a survival turn, and the keeper that holds the menu on that panel, with its
// waiting notice up until the scoreboard has been found.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

class KeyboardView;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Zentri::Arcade {

class ArcadeClientView : public engine::Component {
 public:
  static constexpr const char* kPanel = "ArcadeClientPanel";

  engine::Ref<KeyboardView> keyboard;
  engine::Ref<engine::GameObject> waitingPanel;
  engine::Ref<engine::Button> startButton;

  /// Starts a survival turn in the gym, under the name typed on the keyboard.
  void StartArcadeWorkout();
};

/// Runs beside the arcade's networking, only under the client switch.
class ArcadeClientPanelKeeper : public engine::Component {
 public:
  void Update() override;

 private:
  engine::Ref<ArcadeClientView> view_;
};

}  // namespace Zentri::Arcade
