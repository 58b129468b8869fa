// The cost of a long history: opening the statistics and the activity page over 10,000 stored
// results (every view refreshes and adds them up; aim: within one frame, 13.9 ms), and writing
// the account that holds them.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/constants/constants.h"
#include "core/tools/data_folders.h"
#include "core/tools/system_time.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "profiles/results/file_time.h"
#include "services/localisation/localisation_manager.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/move_stats_view.h"
#include "ui/stats/activity_charts.h"
#include "ui/stats/charts.h"

namespace {

namespace fs = std::filesystem;
using namespace Zentri;

/// A world with an open account whose profile holds `count` results, one every two hours back
/// from now, in a folder of its own.
class History {
 public:
  // The process id in the folder name keeps two runs at the same time out of each other's files.
  // The world is given the address of clock_, which moves only in Step().
  explicit History(int count)
      : folder_(fs::temp_directory_path() / ("kordo-bench-" + std::to_string(::getpid()))),
        world_({.clock = &clock_}) {
    fs::create_directories(folder_);
    // Set before the services exist, so that they have the bench folder from their first frame on;
    // the destructor takes the setting back.
    Tools::DataFolders::Set(folder_, folder_);
    auto& services = engine::CreateObject("Services");
    services.AddComponent<Constants>();
    services.AddComponent<Localisation::LocalisationManager>().currentLocale = "en-EN";
    services.AddComponent<Profiles::KordoUser>().SetUser(7, "Bench", "");
    accounts_ = &services.AddComponent<Profiles::AccountManager>();
    // The account needs some frames to open. The next line dereferences CurrentProfile()
    // unchecked, so a profile has to be there once these five are through.
    for (int i = 0; i < 5; ++i) Step();
    auto& profile = *accounts_->CurrentProfile();
    const auto now = Tools::SystemTime::Now();
    // Result i starts 2 * i hours before the single `now` read above, twelve a day: of 10,000
    // results the last lies 19,998 hours back, about 833 days. The moduli 26, 7 and 11 share no
    // factor, so a mix of class, duration and calories comes back only after 2,002 results.
    for (int i = 0; i < count; ++i) {
      Profiles::WorkoutResults result(profile.accountId, profile.profileId);
      result.workoutId = "Class" + std::to_string(i % 26);
      result.completed = true;
      result.duration = 600 + static_cast<float>(i % 7) * 60;
      result.caloriesBurned = 80 + static_cast<float>(i % 11) * 5;
      result.weightKgs = 70;
      result.startTimeUtc = Profiles::ToFileTime(now - std::chrono::hours(2 * i));
      result.kordo.gameMode = "Workout";
      result.kordo.score = 5000 + i % 900;
      // Seven entries a result, so 10,000 results carry 70,000 of them to add up and to write.
      for (int kind = 100; kind <= 106; ++kind) {
        result.kordo.moveStats.push_back(
            {static_cast<Profiles::EntryMoveIdStats::StatType>(kind), {40, 35}});
      }
      profile.workoutResults.push_back(std::move(result));
    }
  }
  ~History() {
    Tools::DataFolders::Set({}, {});
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    fs::remove_all(folder_, ignored);
  }

  void Step() {
    clock_.Advance(world_.time.fixedDeltaTime);
    world_.Frame();
  }
  Profiles::AccountManager& Accounts() { return *accounts_; }

 private:
  fs::path folder_;
  // Declared before world_, which is given its address: members are built in this order and
  // destroyed in reverse, so the clock outlives the world.
  engine::VirtualClock clock_;
  engine::World world_;
  Profiles::AccountManager* accounts_ = nullptr;
};

/// What the statistics panel and the activity page hold, without their drawing.
engine::GameObject& StatisticsViews() {
  auto& page = engine::CreateObject("Statistics");
  // Switched off before any view is added, so that the labels and graphs are in place when the
  // page is first activated.
  page.SetActive(false);
  auto label = [&page] {
    return engine::Ref<engine::Text>(
        engine::CreateObject("Figure", &page.transform).AddComponent<engine::Text>());
  };
  auto& stats = page.AddComponent<Kordo::UI::AdditionalStatsPanel>();
  stats._goalMinutesToday = label();
  stats._overallCaloriesBurnt = label();
  auto& week = page.AddComponent<Kordo::UI::ActivityButtonView>();
  week._totalCaloriesThisWeek = label();
  page.AddComponent<Kordo::UI::TotalStatsView>();
  for (int group = 0; group < 5; ++group) {
    auto& gauge =
        engine::CreateObject("Gauge", &page.transform).AddComponent<Kordo::UI::MoveStatsView>();
    gauge._moves = {MusicActions::MoveAction(MusicActions::MoveType::Boxing_Jab,
                                             MusicActions::MoveChannel::Kordo_Front)};
  }
  auto& calories = engine::CreateObject("Calories", &page.transform);
  auto& bars = calories.AddComponent<Kordo::UI::BarChart>();
  calories.AddComponent<Kordo::UI::DailyCalorieChartView>().Graph = bars;
  auto& hours = engine::CreateObject("Hours", &page.transform);
  auto& line = hours.AddComponent<Kordo::UI::LineChart>();
  hours.AddComponent<Kordo::UI::DailyHoursChartView>().Graph = line;
  return page;
}

void OpenStatistics(benchmark::State& state) {
  History history(static_cast<int>(state.range(0)));
  auto& page = StatisticsViews();
  // A round times the opening and one frame. Hiding the page, with a frame of its own, is kept out
  // of the time; without it the next SetActive(true) would find the page already active.
  for (auto _ : state) {
    page.SetActive(true);
    history.Step();  // the views that refresh on their next frame
    state.PauseTiming();
    page.SetActive(false);
    history.Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenStatistics)->Arg(10000)->Unit(benchmark::kMillisecond);

void SaveAccount(benchmark::State& state) {
  History history(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // No frame runs between rounds, so what is timed is these two calls alone, over a history that
    // keeps its size.
    history.Accounts().SaveChanges();
    history.Accounts().ForceSaveNow();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SaveAccount)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
