// The results panels: a class's results with its figures and a hit-rate gauge per group of moves,
// shown after each class and kept on the menu for the next start, and the statistics panel with
// today against the daily goal, this week, and every class played.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class AdditionalStatsPanel;
class PostWorkoutStatsView;
}  // namespace Zentri::Kordo::UI

namespace Kit {

inline constexpr const char* kResultsPanel = "Panel_RESULTS";
inline constexpr const char* kStatsPanel = "Panel_STATS";

/// Where the results stand: after a class its button leaves for the menu; on the menu it goes
/// back to the panel before.
enum class ResultsPlace { AfterClass, Menu, AfterTraining };

Zentri::Kordo::UI::PostWorkoutStatsView& BuildResultsPanel(engine::Transform* parent,
                                                           ResultsPlace place);
Zentri::Kordo::UI::AdditionalStatsPanel& BuildStatsPanel(engine::Transform* parent);

}  // namespace Kit
