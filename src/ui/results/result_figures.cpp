/*
 * Puts one stored result on a results panel. Its numbers go to text labels, a set of results goes
 * to the gauges below the panel, and one flag chooses between the figures and the message that
 * takes their place. Nothing is kept between calls, and label and object references are looked up
 * before use, so a panel may leave some of them unset.
 */
#include "ui/results/result_figures.h"

#include <fmt/format.h>

#include "core/tools/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "ui/results/move_stats_view.h"

namespace Zentri::Kordo::UI {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* target = label.Get()) target->SetText(text);
}

}  // namespace

void ShowFigures(const Profiles::WorkoutResults& result, const engine::Ref<engine::Text>& score,
                 const engine::Ref<engine::Text>& calories, const engine::Ref<engine::Text>& time,
                 const engine::Ref<engine::Text>& highestStreak) {
  Write(score, std::to_string(result.kordo.score));
  // Calories keep one decimal, so 123.46 reads 123.5.
  Write(calories, fmt::format("{:.1f}", result.caloriesBurned));
  Write(time, Tools::Format::SecondsToString(result.duration));
  Write(highestStreak, std::to_string(result.kordo.highestStreak));
}

std::vector<engine::Ref<MoveStatsView>> FillGauges(engine::GameObject& panel,
                                                   const Profiles::WorkoutResultsSet& results) {
  std::vector<engine::Ref<MoveStatsView>> gauges;
  for (auto* gauge : panel.GetComponentsInChildren<MoveStatsView>()) {
    // The references are handed back so that the caller can reach the same gauges later without
    // another search.
    gauges.emplace_back(*gauge);
    gauge->UpdateView(results);
  }
  return gauges;
}

void ShowFiguresOrWhy(const engine::Ref<engine::GameObject>& figures,
                      const engine::Ref<engine::Text>& why, bool shown) {
  if (auto* message = why.Get()) message->gameObject.SetActive(!shown);
  if (auto* numbers = figures.Get()) numbers->SetActive(shown);
}

}  // namespace Zentri::Kordo::UI
