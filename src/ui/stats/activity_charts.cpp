/*
 * Turns stored workout results into chart data when a view is enabled or started. Each view asks
 * for sums per day, oldest first, writes them into its chart, sets the units and text callbacks,
 * and ends with EndBatch, which moves the chart's version on so that it is drawn again. The
 * callbacks run after the method that set them has returned, so they hold their own copies of
 * dates and names, while date wording is looked up at the time of the call. Without a chart a view
 * does nothing.
 */
#include "ui/stats/activity_charts.h"

#include <sstream>
#include <string>
#include <vector>

#include "core/tools/format.h"
#include "core/tools/system_time.h"
#include "profiles/account/profile.h"
#include "services/localisation/localisation_manager.h"
#include "ui/results/results_queries.h"
#include "ui/stats/activity_days.h"
#include "ui/stats/chart_axes.h"
#include "ui/stats/charts.h"

namespace Zentri::Kordo::UI {

namespace {

std::string Text(const char* key, const char* english) {
  const auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english, "ActivityCharts") : english;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// A date under an axis in the player's language.
std::string DateText(engine::Clock::WallTime day) {
  return AxisDate(day, Text("CHART_DATE_FORMAT", "{d} {month}"),
                  Words(Text("CHART_MONTHS", "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec")));
}

/// Every seventh day from the newest back gets its date: today, a week ago, two weeks ago.
bool WeeklyLabel(std::size_t index, std::size_t count) {
  // With 22 days the labelled indexes are 21, 14, 7 and 0; counting from the end keeps the newest
  // day labelled whatever the count.
  return (count - 1 - index) % 7 == 0;
}

std::vector<DaySums> Days(int numDays) {
  return LastDays(StoredResults(), Tools::SystemTime::Now(), numDays);
}

}  // namespace

void DailyCalorieChartView::OnEnable() {
  auto* chart = Graph.Get();
  if (!chart) return;
  const auto days = Days(_numDays);
  // Categories and group are made on the first run alone: ClearCategories keeps the groups, so a
  // second pass would append the group again. Later runs overwrite the values under the same index
  // names.
  if (firstRun) {
    chart->StartBatch();
    chart->ClearCategories();
    chart->AddGroup(kCalorieGroup);
  }
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (firstRun) chart->AddCategory(std::to_string(i), _barMaterial);
    chart->SetValue(std::to_string(i), kCalorieGroup, days[i].calories);
  }
  std::vector<engine::Clock::WallTime> dates;
  for (const auto& day : days) dates.push_back(day.day);
  chart->categoryText = [dates](int i) {
    // A negative index becomes a huge unsigned one and fails the bounds check, so it gets no text.
    const auto at = static_cast<std::size_t>(i);
    return at < dates.size() && WeeklyLabel(at, dates.size()) ? DateText(dates[at]) : "";
  };
  chart->unit = Text("CHART_KCAL_UNIT", "kcal");
  chart->SetAutomaticMinimum(true);
  chart->SetAutomaticMaximum(true);
  chart->EndBatch();
  firstRun = false;
}

void DailyHoursChartView::OnEnable() {
  auto* chart = Graph.Get();
  if (!chart) return;
  chart->StartBatch();
  chart->ClearCategory(kLineCategory);
  for (const auto& day : Days(_numDays)) {
    chart->AddPointToCategory(kLineCategory, day.day, day.seconds / 3600);
  }
  chart->dateText = DateText;
  chart->labelled = WeeklyLabel;
  chart->unit = Text("CHART_HOURS_UNIT", "h");
  chart->EndBatch();
}

void DailyWeightChartView::Start() {
  auto* chart = Graph.Get();
  if (!chart) return;
  const auto* profile = CurrentProfile();
  const bool kilograms = !profile || profile->settings.weightUnitKgs;
  chart->StartBatch();
  chart->ClearCategory(kLineCategory);
  // Only the days with results know a weight: the line joins them.
  for (const auto& day : Days(_numDays)) {
    if (day.weightKg <= 0) continue;
    chart->AddPointToCategory(kLineCategory, day.day,
                              kilograms ? day.weightKg : Tools::Format::KgToLbs(day.weightKg));
  }
  chart->dateText = DateText;
  chart->labelled = [](std::size_t index, std::size_t count) {
    // Counts points, not days, as days without a weight were skipped; a single point is both first
    // and last and gets one date.
    return index == 0 || index + 1 == count;
  };
  chart->fromZero = false;
  chart->unit = kilograms ? Text("CHART_KG_UNIT", "kg") : Text("CHART_LB_UNIT", "lb");
  chart->EndBatch();
}

void WeekHoursChartView::OnEnable() {
  auto* chart = BarChart.Get();
  if (!chart) return;
  // Unlike the calorie view, this one makes no categories itself, and SetValue ignores unknown
  // names, so an empty chart has nothing to fill.
  if (chart->Categories().empty()) return;
  const auto days = ThisWeekDays(StoredResults(), Tools::SystemTime::Now());
  for (std::size_t i = 0; i < days.size(); ++i) {
    chart->SetValue(kWeekDays[i], kWeekGroup, days[i].seconds / 3600);
  }
  const auto names = Words(Text("CHART_WEEKDAYS", "Mon Tue Wed Thu Fri Sat Sun"));
  chart->categoryText = [names](int i) {
    const auto at = static_cast<std::size_t>(i);
    // A translation of only five words leaves slots 5 and 6 to the fallback, Sat and Sun.
    return at < names.size() ? names[at] : std::string(kWeekDays[at % 7]);
  };
  chart->unit = Text("CHART_HOURS_UNIT", "h");
  chart->SetAutomaticMaximum(true);
  chart->EndBatch();
}

}  // namespace Zentri::Kordo::UI
