// What every results panel shows of one stored result: its score, calories, time and highest
// streak in their labels, the hit-rate gauges among the panel's children, and the message that
// stands in for them all while there is nothing to show.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "profiles/results/workout_results.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Zentri::Kordo::UI {

class MoveStatsView;

/// Writes the result's figures into those of the labels that are set.
void ShowFigures(const Profiles::WorkoutResults& result, const engine::Ref<engine::Text>& score,
                 const engine::Ref<engine::Text>& calories, const engine::Ref<engine::Text>& time,
                 const engine::Ref<engine::Text>& highestStreak);

/// The gauges among the active children of `panel`, each filled from `results`.
std::vector<engine::Ref<MoveStatsView>> FillGauges(engine::GameObject& panel,
                                                   const Profiles::WorkoutResultsSet& results);

/// Shows the figures and hides the message, or the other way round.
void ShowFiguresOrWhy(const engine::Ref<engine::GameObject>& figures,
                      const engine::Ref<engine::Text>& why, bool shown);

}  // namespace Zentri::Kordo::UI
