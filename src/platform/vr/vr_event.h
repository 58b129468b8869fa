// The notifications a VR runtime raises between frames: focus, headset and tracking changes, the
// system's own overlay, and a request to quit. Pause arbitration turns them into conditions.
#pragma once

#include <string_view>

namespace platform {

enum class VrEvent : int {
  FocusLost,  // the game is no longer the application in front
  FocusGained,
  InputFocusLost,  // the system took the controllers, e.g. for its own menu
  InputFocusGained,
  HeadsetRemoved,  // taken off the head
  HeadsetMounted,
  TrackingLost,  // the headset no longer knows where it is
  TrackingAcquired,
  OverlayShown,  // a system overlay covers the game
  OverlayHidden,
  QuitRequested,  // the system wants the game to end
};

/// A short English name for logs, e.g. "HeadsetRemoved".
std::string_view VrEventName(VrEvent event);

}  // namespace platform
