/*
 * Maps each notification to a fixed name. The switch has no default, which lets compilers warn
 * when a new enumerator lacks a case. A value outside the enum ends at "Unknown". The names are
 * string literals, so the returned views never dangle.
 */
#include "platform/vr/vr_event.h"

namespace platform {

std::string_view VrEventName(VrEvent event) {
  switch (event) {
    case VrEvent::FocusLost:
      return "FocusLost";
    case VrEvent::FocusGained:
      return "FocusGained";
    case VrEvent::InputFocusLost:
      return "InputFocusLost";
    case VrEvent::InputFocusGained:
      return "InputFocusGained";
    case VrEvent::HeadsetRemoved:
      return "HeadsetRemoved";
    case VrEvent::HeadsetMounted:
      return "HeadsetMounted";
    case VrEvent::TrackingLost:
      return "TrackingLost";
    case VrEvent::TrackingAcquired:
      return "TrackingAcquired";
    case VrEvent::OverlayShown:
      return "OverlayShown";
    case VrEvent::OverlayHidden:
      return "OverlayHidden";
    case VrEvent::QuitRequested:
      return "QuitRequested";
  }
  return "Unknown";
}

}  // namespace platform
