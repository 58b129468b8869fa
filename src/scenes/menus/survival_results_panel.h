// The results of a survival run, shown in the workout room once the last life is lost: how long
// the player lasted, the score, calories and best streak, and a hit-rate gauge per move group.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class PostSurvivalStatsView;
}

namespace Kit {

inline constexpr const char* kSurvivalResultsPanel = "Panel_SURVIVALRESULTS";

Zentri::Kordo::UI::PostSurvivalStatsView& BuildSurvivalResultsPanel(engine::Transform* parent);

}  // namespace Kit
