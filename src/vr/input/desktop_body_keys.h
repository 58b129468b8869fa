// The desktop keys that move the simulated body: which key makes which move, as the player reads
// it in the README, in `--help` and on the menu's help panel.
#pragma once

#include <span>
#include <string_view>

namespace Zentri {

struct DesktopBodyKey {
  std::string_view key;        // the key as printed for the player: "Q", "Space"
  std::string_view stringKey;  // the localisation key of the move's name
  std::string_view english;    // the move's name in English, for `--help` and the README
};

/// Every body key, left hand first, then right hand, then the whole-body moves.
std::span<const DesktopBodyKey> DesktopBodyKeys();

}  // namespace Zentri
