// The results panels: a class's results with its figures and a hit-rate gauge per group of moves,
// shown after each class and kept on the menu for the next start, and the statistics panel with
// today against the daily goal, this week, and every class played.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Zentri::Kordo::UI {
class AdditionalStatsPanel;
class PostWorkoutStatsView;
}  // namespace Zentri::Kordo::UI

namespace Kit {

class Panel;

inline constexpr const char* kResultsPanel = "Panel_RESULTS";
inline constexpr const char* kStatsPanel = "Panel_STATS";

/// The results and statistics panels' width, and the width inside their padding.
inline constexpr float kResultsWidth = 1800;
inline constexpr float kResultsInner = kResultsWidth - 80;
/// Where results stand in a workout room: where the menus stand in the lobby.
inline constexpr glm::vec3 kAfterSessionPosition{0, 1.5f, 2.0f};

/// A figure over its caption, in a cell of `width` of the row; the figure's text is returned.
engine::Text& Figure(const Panel& row, const std::string& key, const std::string& caption,
                     float width);
/// A ring per group of moves, each driven by a hit-rate gauge view.
void MoveGauges(const Panel& panel);

/// One of a finished session's figures: its caption's key and English words, and the view's
/// label that shows it.
struct SessionFigure {
  const char* key;
  const char* caption;
  engine::Ref<engine::Text>* label;
};
/// A finished session's four figures in a row across the panel, then its hit rate per move.
void FiguresAndHitRates(const Panel& figures, const std::array<SessionFigure, 4>& shown);

/// Where the results stand: after a class its button leaves for the menu; on the menu it goes
/// back to the panel before.
enum class ResultsPlace { AfterClass, Menu, AfterTraining };

Zentri::Kordo::UI::PostWorkoutStatsView& BuildResultsPanel(engine::Transform* parent,
                                                           ResultsPlace place);
/// The statistics panel (built in stats_panel.cpp, beside the activity page).
Zentri::Kordo::UI::AdditionalStatsPanel& BuildStatsPanel(engine::Transform* parent);

}  // namespace Kit
