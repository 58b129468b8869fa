// The desktop keys that move the simulated body: which key makes which move, as the player reads
// it in the README, in `--help` and on the menu's help panel.
#pragma once

#include <span>
#include <string_view>

#include "platform/window/input_state.h"
#include "vr/input/body/moves.h"

namespace Zentri {

struct DesktopBodyKey {
  std::string_view key;        // the key as printed for the player: "Q", "Space"
  std::string_view stringKey;  // the localisation key of the move's name
  std::string_view english;    // the move's name in English, for `--help` and the README
};

/// Every body key, left hand first, then right hand, then the whole-body moves.
std::span<const DesktopBodyKey> DesktopBodyKeys();

/// What a body key does: the window's key, the move, and whether the move lasts while the key
/// is held (a block, a squat) rather than playing through once.
struct DesktopBodyBinding {
  platform::Key code;
  Body::Action action;
  bool held = false;
};

/// The bindings in the order of DesktopBodyKeys, one for each.
std::span<const DesktopBodyBinding> DesktopBodyBindings();

}  // namespace Zentri
