// The hit-rate gauge as the menus draw it: an accent ring that fills clockwise from the top
// around the percentage, with the group's name below.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "music/moves/move_action.h"

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class MoveStatsView;
}

namespace Kit {

struct GaugeLook {
  float diameter = 150;
  /// The colour the ring is cut out of: whatever the gauge stands on.
  glm::vec4 background;
  /// Below the ring; none when empty.
  std::string caption;
};

Zentri::Kordo::UI::MoveStatsView& BuildMoveGauge(
    engine::Transform& parent, std::vector<Zentri::MusicActions::MoveAction> moves,
    const GaugeLook& look);

/// The moves of each gauge of the results: jabs and crosses, hooks, uppercuts, blocks, and
/// dodges with squats.
struct MoveGroup {
  const char* key;
  const char* english;
  std::vector<Zentri::MusicActions::MoveAction> moves;
};
const std::vector<MoveGroup>& ResultMoveGroups();
/// Every kind of move at once, for a single overall gauge.
std::vector<Zentri::MusicActions::MoveAction> AllMoves();

}  // namespace Kit
