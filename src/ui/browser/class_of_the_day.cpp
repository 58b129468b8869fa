/*
 * Settles on one class for the day and shows it with the player's best result. Start takes the day
 * index and puts the gauges in their pending look, then a routine waits for the catalogue and the
 * backend before the choice is made. The chosen pointer then serves both the results and the
 * button. Later enables refresh the title and the results, and a click makes the class current,
 * posts an analytics event and opens the environment panel.
 */
#include "ui/browser/class_of_the_day.h"

#include "online/web/backend_services_manager.h"

#include "content/workouts/workout_definition_manager.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "profiles/account/profile.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/class_selection.h"
#include "ui/browser/workout_list_rules.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

namespace {

constexpr const char* kLocation = "ClassOfTheDay";

std::string Localised(std::string_view key, std::string_view english) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, std::string(english), kLocation);
  }
  return std::string(english);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* target = label.Get()) target->SetText(text);
}

}  // namespace

void ClassOfTheDay::Start() {
  recommendationDay = WorkoutDefinition::ClassOfTheDayList::RecommendationDayToday();
  platform::Log::Info("DAY = {}", recommendationDay);
  Write(buttonText, Localised("COD_LOADING_LABEL", "LOADING..."));
  for (const auto& ref : Gauges()) {
    if (auto* gauge = ref.Get()) gauge->ShowPending();
  }
  StartRoutine(WaitForWorkouts());
}

void ClassOfTheDay::OnEnable() {
  // Until a class has been chosen, the loading text and the pending gauges must stand.
  if (!initialised) return;
  // The language may have changed while the home panel was hidden.
  Write(buttonText, Localised("COD_TITLE_LABEL", "CLASS OF THE DAY"));
  UpdateResults();
}

engine::Routine ClassOfTheDay::WaitForWorkouts() {
  co_await engine::Until(CatalogueLoaded);
  // The content backend, when the game has one, may choose today's class.
  co_await engine::Until([] {
    // A missing backend does not hold up the choice; one that exists does, until its flag is set.
    auto* backend = *Backend::BackendServicesManager::instance;
    return !backend || backend->codRecieved;
  });
  ChooseDailyWorkout();
}

void ClassOfTheDay::ChooseDailyWorkout() {
  list = WorkoutDefinition::ClassOfTheDayList::LoadRandomList();
  const auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  auto* backend = *Backend::BackendServicesManager::instance;
  // Without a backend the id handed to the list is empty, and the day index goes with it either
  // way.
  const auto chosen = backend ? backend->GetClassOfTheDay(Backend::TodayText()) : std::string();
  workout_ = catalogue ? list.ChooseDailyWorkout(*catalogue, recommendationDay, chosen) : nullptr;
  // A class without a definition has no name or duration to show, so it counts as no class: the
  // button keeps its loading text, and a click is only logged.
  if (!workout_ || !workout_->definition) {
    workout_ = nullptr;
    return;
  }
  Write(buttonText, Localised("COD_TITLE_LABEL", "CLASS OF THE DAY"));
  Write(classNameText, workout_->definition->workoutName);
  Write(timeText, std::to_string(WholeMinutes(workout_->definition->duration)) + "M");
  platform::Log::Info("CLASS OF THE DAY = {}", workout_->workoutId().Text());
  UpdateResults();
  initialised = true;
}

void ClassOfTheDay::UpdateResults() {
  const auto* profile = CurrentProfile();
  // This needs both a profile and a class; when either is missing, or no finished result is found,
  // the gauges are reset below.
  const auto* best =
      profile && workout_ ? BestFinishedResult(*profile, workout_->workoutId().Text()) : nullptr;
  // The gauges take a set of results, so the best one is wrapped in a set of its own and their
  // figures come from that single run.
  Profiles::WorkoutResultsSet set;
  if (best) set.results.push_back(*best);
  for (const auto& ref : Gauges()) {
    auto* gauge = ref.Get();
    if (!gauge) continue;
    if (best) {
      gauge->UpdateView(set);
    } else {
      gauge->Reset();
    }
  }
}

void ClassOfTheDay::OnCODButtonClicked() {
  if (!workout_) {
    platform::Log::Info("COD not set");
    return;
  }
  SelectClass(*workout_);
  Analytics::AnalyticsEventCODClicked event;
  event.classId = workout_->workoutId().Text();
  Analytics::AnalyticsManager::PostEvent("classoftheday_clicked", std::move(event));
  StartRoutine(OpenEnvironments());
}

engine::Routine ClassOfTheDay::OpenEnvironments() {
  co_await engine::NextFrame();
  if (auto* menus = *MenuChildSwitch::instance) menus->Select("Panel_ENVIRONMENT");
}

const std::vector<engine::Ref<MoveStatsView>>& ClassOfTheDay::Gauges() {
  // The search runs once, at first use, so gauges added under this object later are not picked up.
  // The optional tells a search not yet made from one that found nothing, which an empty vector
  // could not.
  if (!gauges_) {
    gauges_.emplace();
    for (auto* gauge : gameObject.GetComponentsInChildren<MoveStatsView>(true)) {
      gauges_->emplace_back(*gauge);
    }
  }
  return *gauges_;
}

}  // namespace Zentri::Kordo::UI
