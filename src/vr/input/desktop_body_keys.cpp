#include "vr/input/desktop_body_keys.h"

#include <array>

namespace Zentri {

namespace {

// The left hand takes the left side of the keyboard and the right hand the right side; the upper
// row of each hand's three columns punches high and the row below it low.
constexpr std::array kKeys{
    DesktopBodyKey{"Q", "DESKTOPKEYS_LEFT_JAB_HIGH", "Left jab, high"},
    DesktopBodyKey{"A", "DESKTOPKEYS_LEFT_JAB_LOW", "Left jab, low"},
    DesktopBodyKey{"W", "DESKTOPKEYS_LEFT_HOOK_HIGH", "Left hook, high"},
    DesktopBodyKey{"S", "DESKTOPKEYS_LEFT_HOOK_LOW", "Left hook, low"},
    DesktopBodyKey{"E", "DESKTOPKEYS_LEFT_UPPERCUT_HIGH", "Left uppercut, high"},
    DesktopBodyKey{"D", "DESKTOPKEYS_LEFT_UPPERCUT_LOW", "Left uppercut, low"},
    DesktopBodyKey{"U", "DESKTOPKEYS_RIGHT_JAB_HIGH", "Right jab, high"},
    DesktopBodyKey{"J", "DESKTOPKEYS_RIGHT_JAB_LOW", "Right jab, low"},
    DesktopBodyKey{"I", "DESKTOPKEYS_RIGHT_HOOK_HIGH", "Right hook, high"},
    DesktopBodyKey{"K", "DESKTOPKEYS_RIGHT_HOOK_LOW", "Right hook, low"},
    DesktopBodyKey{"O", "DESKTOPKEYS_RIGHT_UPPERCUT_HIGH", "Right uppercut, high"},
    DesktopBodyKey{"L", "DESKTOPKEYS_RIGHT_UPPERCUT_LOW", "Right uppercut, low"},
    DesktopBodyKey{"Space", "DESKTOPKEYS_BLOCK", "Block (hold)"},
    DesktopBodyKey{"Z", "DESKTOPKEYS_DODGE_LEFT", "Dodge left"},
    DesktopBodyKey{"C", "DESKTOPKEYS_DODGE_RIGHT", "Dodge right"},
    DesktopBodyKey{"X", "DESKTOPKEYS_SQUAT", "Squat (hold)"},
};

}  // namespace

std::span<const DesktopBodyKey> DesktopBodyKeys() {
  return kKeys;
}

}  // namespace Zentri
