// Lets the player re-seat a glove on its controller: while the glove adjustment mode has the
// trigger attached, pulling the hand's trigger leaves the glove hanging in the world, and letting
// go hangs it back on the hand where it now is and stores that pose. Sits on each hand anchor;
// the camera rig attaches and detaches it with its controller state.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "vr/pause/menu_state.h"

namespace Vorta {

/// The tracker's hands; only `Left` and `Right` carry a glove.
enum class TrackerHand { Left = 0, Right = 1, None = 2, Both = 3 };
const char* TrackerHandName(TrackerHand hand);

class GloveTrigger : public engine::Component {
 public:
  TrackerHand hand = TrackerHand::Left;
  engine::Ref<engine::Transform> gloveChild;
  bool adjustMode = false;
  bool isAttached = false;

  /// Finds the glove below this object and starts listening to the input event; once.
  void EnableStateHook();
  void DisableStateHook();
  void OnStateChange(MenuState::State oldState, MenuState::State newState);
  void HandleInput();

  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace Vorta
