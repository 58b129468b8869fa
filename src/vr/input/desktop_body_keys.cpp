/*
 * Holds the desktop key layout as two constant tables, one of text to show the player and one of
 * key codes with the actions they make. The tables are joined by position alone, so row n of one
 * describes row n of the other. Callers get read-only views of them, and the desktop body walks
 * the bindings once a playing frame to start and release moves.
 */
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

using Body::Level;
using Body::Move;
using Body::Side;
using platform::Key;

// Row order matters twice: it pairs each binding with its text, and it is the order in which keys
// pressed in the same frame are acted on, so Q is thrown before A. The trailing true marks a move
// that lasts until its key comes up; without it a dodge plays through on the press alone.
constexpr std::array kBindings{
    DesktopBodyBinding{Key::Q, {Move::Jab, Side::Left, Level::High}},
    DesktopBodyBinding{Key::A, {Move::Jab, Side::Left, Level::Low}},
    DesktopBodyBinding{Key::W, {Move::Hook, Side::Left, Level::High}},
    DesktopBodyBinding{Key::S, {Move::Hook, Side::Left, Level::Low}},
    DesktopBodyBinding{Key::E, {Move::Uppercut, Side::Left, Level::High}},
    DesktopBodyBinding{Key::D, {Move::Uppercut, Side::Left, Level::Low}},
    DesktopBodyBinding{Key::U, {Move::Jab, Side::Right, Level::High}},
    DesktopBodyBinding{Key::J, {Move::Jab, Side::Right, Level::Low}},
    DesktopBodyBinding{Key::I, {Move::Hook, Side::Right, Level::High}},
    DesktopBodyBinding{Key::K, {Move::Hook, Side::Right, Level::Low}},
    DesktopBodyBinding{Key::O, {Move::Uppercut, Side::Right, Level::High}},
    DesktopBodyBinding{Key::L, {Move::Uppercut, Side::Right, Level::Low}},
    DesktopBodyBinding{Key::Space, {Move::Block}, true},
    DesktopBodyBinding{Key::Z, {Move::DodgeLeft}},
    DesktopBodyBinding{Key::C, {Move::DodgeRight}},
    DesktopBodyBinding{Key::X, {Move::Squat}, true},
};
// This compares only the lengths, so a row moved in one table must be moved by hand in the other.
static_assert(kBindings.size() == kKeys.size());

}  // namespace

// The view points at a table that lives as long as the program, so callers may keep it.
std::span<const DesktopBodyBinding> DesktopBodyBindings() {
  return kBindings;
}

std::span<const DesktopBodyKey> DesktopBodyKeys() {
  return kKeys;
}

}  // namespace Zentri
