// The leaderboard panels: every global board side by side, and one class's board with the
// player's own best scores; and the board widget that both and the results after a class show.
#pragma once

#include <memory>

namespace engine {
class Transform;
}

namespace Zentri::Leaderboards {
class LeaderboardView;
}

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Kit {

class Panel;

inline constexpr const char* kLeaderboardsPanel = "Panel_LEADERBOARDS";
inline constexpr const char* kClassLeaderboardsPanel = "Panel_CLASSBOARDS";

/// A board in `parent`, `width` units wide: its name, up to 20 rows in `columns`, and why it is
/// empty while it has no rows. It shows nothing until bound to a board.
Zentri::Leaderboards::LeaderboardView& BuildLeaderboardBoard(const Panel& parent, float width,
                                                             int columns = 2);

void BuildLeaderboardsPanel(engine::Transform* parent);
void BuildClassLeaderboardsPanel(engine::Transform* parent);
/// Opens the class panel for a class, or for the class chosen last.
void ShowClassLeaderboards(
    std::shared_ptr<const Zentri::WorkoutDefinition::WorkoutPlaylist> workout);
void ShowCurrentClassLeaderboards();

}  // namespace Kit
