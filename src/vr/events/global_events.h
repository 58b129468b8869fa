// The three services that stand beside the event hub under "Global": the in-game message event
// that the feedback view shows, the world-space exit button, and the grip angle of the gloves.
// The floors above connect what this floor cannot see: whether the cue factory is teaching (the
// tutorial shows its messages even when messages are switched off) and how the active game state
// returns to the main menu.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "music/actions/music_action_performer.h"

namespace engine {
class Transform;
}

namespace Zentri {

class GlobalEvents : public engine::Component {
 public:
  /// The objects below the camera rig that hold each glove, which the grip angle turns.
  static constexpr const char* kLeftControllerName = "Controller (left)";
  static constexpr const char* kRightControllerName = "Controller (right)";

  engine::Event<const std::string&, MessagePosition> OnDisplayMessage;

  /// Whether the cue factory runs the tutorial; connected by the floor that owns the factory.
  static inline engine::Static<std::function<bool()>> isTutorial;
  /// Sends the active game state back to the main menu; connected where the machine is built.
  std::function<void()> exitToMainMenu;

  /// Raises OnDisplayMessage unless messages are switched off outside the tutorial.
  void DisplayMessage(const std::string& message, MessagePosition position);
  void HandleExitButton();
  /// Turns the left glove by minus the current profile's grip angle and the right glove by the
  /// angle about their forward axes. The gloves are found below the rig on the first call.
  void SetGloveGrip();
  void FlashHeadSphere() {}

  /// Follows the grip slider and the current profile, so the gloves always hold its angle.
  void Awake() override;

 private:
  engine::Ref<engine::Transform> _LeftGlove;
  engine::Ref<engine::Transform> _RightGlove;
  bool glovesSought_ = false;
};

/// The grip angle a profile without calibration holds, in whole degrees.
inline constexpr int kDefaultGripAngle = 31;

}  // namespace Zentri
