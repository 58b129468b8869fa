// The real game, frame by frame, as a player lives it: the densest class boxed cleanly from its
// first cue to its results, and every menu panel. For each frame it takes the main thread's CPU
// time and splits off what is not the game's own work: the drawing pass (the renderer and the
// graphics driver below it) and the offline mixing that the sound device's thread does in a real
// run. It counts the heap allocations of each frame and the draw calls and triangles of the eye.
//
// Aims: the game's own work at most 1 ms at the 99th percentile of frames, none over 4 ms while a
// song plays; no allocation in a frame in which no cue spawns or ends; at most 100 draw calls
// and 300,000 triangles an eye.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/drive/player.h"
#include "app/game_host.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "session/stats/current_workout.h"

namespace {

namespace fs = std::filesystem;
using kordo::Player;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// Whether the running class has ended, completed.
bool ClassCompleted() {
  const auto* current = *Zentri::CurrentWorkout::instance;
  return current && current->_stateStats.isCompleted;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

/// A fresh home for one run of the game, removed afterwards.
class Home {
 public:
  explicit Home(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("kordo-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
  }
  ~Home() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

/// What a stretch of frames cost.
struct Frames {
  std::vector<double> workMs;  // the game's own: the frame less drawing and offline mixing
  std::vector<double> drawMs;
  std::vector<double> mixMs;
  std::uint64_t quiet = 0;            // frames in which no cue spawned or ended
  std::uint64_t quietAllocating = 0;  // of those, the ones that allocated
  std::uint64_t quietAllocations = 0;
  std::uint64_t mostInQuiet = 0;
  std::uint64_t drawn = 0;  // frames in which the eye was drawn
  // The frame in which the game's state changed (a class opening its results), kept apart from
  // the frames of play: the most it took, and its allocations.
  double changeMs = -1;
  std::uint64_t changeAllocations = 0;
  // The frame in which the class ended, its last song over: it stores the result and lets go of
  // the songs, and is no frame of play either.
  double endMs = -1;
  std::uint64_t endAllocations = 0;
  int drawCalls = 0;
  std::int64_t triangles = 0;

  void Report(benchmark::State& state) const {
    state.counters["frames"] = static_cast<double>(workMs.size());
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["work_p99_ms"] = Percentile(workMs, 0.99);
    state.counters["work_max_ms"] = workMs.empty() ? 0 : *std::ranges::max_element(workMs);
    state.counters["over_4ms"] =
        static_cast<double>(std::ranges::count_if(workMs, [](double ms) { return ms > 4; }));
    state.counters["draw_p99_ms"] = Percentile(drawMs, 0.99);
    state.counters["mix_p99_ms"] = Percentile(mixMs, 0.99);
    state.counters["quiet_frames"] = static_cast<double>(quiet);
    state.counters["quiet_allocating"] = static_cast<double>(quietAllocating);
    state.counters["allocs_per_quiet"] =
        quiet ? static_cast<double>(quietAllocations) / static_cast<double>(quiet) : 0;
    state.counters["allocs_most"] = static_cast<double>(mostInQuiet);
    if (changeMs >= 0) {
      state.counters["change_ms"] = changeMs;
      state.counters["change_allocs"] = static_cast<double>(changeAllocations);
    }
    if (endMs >= 0) {
      state.counters["end_ms"] = endMs;
      state.counters["end_allocs"] = static_cast<double>(endAllocations);
    }
    state.counters["draws"] = drawCalls;
    state.counters["triangles"] = static_cast<double>(triangles);
  }
};

/// Plays frames of a running game with the eye drawn at the lowest quality, as the window
/// would, and measures each one. With `drawEvery` above 1 the eye is drawn on one frame in that
/// many: every other system of the frame runs on each of them, canvases included, and only the
/// drawing pass itself (the renderer's submission and the graphics driver, which the figures
/// leave out anyway) is skipped in between.
class Meter {
 public:
  explicit Meter(Player& player, int drawEvery = 1)
      : player_(player), world_(player.Host().World()), drawEvery_(std::max(drawEvery, 1)) {
    using engine::Phase;
    // The mixer renders offline first thing in the input phase; the renderer draws at 0 of the
    // draw phase, after the canvases have rebuilt (which is the game's work).
    // Allocations are counted over the world's systems and hooks, from the first input system
    // to the last end-of-frame one: what the scripted body does to pose itself is the driver's,
    // and the loads, starts and destruction around them come with cues that spawn or end.
    constexpr int kFirst = std::numeric_limits<int>::min();
    constexpr int kLast = std::numeric_limits<int>::max();
    systems_ = {
        world_.AddSystem(Phase::Input, kFirst,
                         [this] {
                           kordo::bench::StartTracing();
                           allocationsAtStart_ = kordo::bench::AllocationsOnThisThread();
                         }),
        world_.AddSystem(Phase::EndOfFrame, kLast,
                         [this] {
                           allocations_ +=
                               kordo::bench::AllocationsOnThisThread() - allocationsAtStart_;
                           kordo::bench::StopTracing();
                         }),
        world_.AddSystem(Phase::Input, -1000001, [this] { mixStart_ = ThreadCpuMs(); }),
        world_.AddSystem(Phase::Input, -999999, [this] { mixMs_ += ThreadCpuMs() - mixStart_; }),
        world_.AddSystem(Phase::Draw, -1, [this] { drawStart_ = ThreadCpuMs(); }),
        world_.AddSystem(Phase::Draw, 1, [this] { drawMs_ += ThreadCpuMs() - drawStart_; }),
    };
    auto& renderer = world_.GetService<engine::Renderer>();
    renderer.drawEachFrame = true;
    renderer.SetQualityLevel(0);
  }
  ~Meter() {
    for (auto id : systems_) world_.RemoveSystem(id);
    world_.GetService<engine::Renderer>().drawEachFrame = false;
  }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;

  /// Plays one frame into `frames`; false once the game has ended.
  bool Frame(Frames& frames) {
    auto& renderer = world_.GetService<engine::Renderer>();
    const bool draws = frame_++ % drawEvery_ == 0;
    renderer.drawEachFrame = draws;
    const auto before = player_.CurrentStatus();
    const bool completedBefore = ClassCompleted();
    drawMs_ = mixMs_ = 0;
    allocations_ = 0;
    const double start = ThreadCpuMs();
    // Half a frame's time is one frame: the driver steps whole frames until it has passed.
    const bool played = player_.Wait(world_.time.fixedDeltaTime * 0.5);
    const double total = ThreadCpuMs() - start;
    const std::uint64_t made = allocations_;
    if (!played) return false;
    const auto after = player_.CurrentStatus();
    const double work = total - drawMs_ - mixMs_;
    // The frames over the aim are named on the error stream by their game time and state, so
    // that a profile can be pointed at them.
    if (work > 4) {
      std::fprintf(stderr, "frame of %.2f ms at %.2f s of game in %s\n", work, after.seconds,
                   after.state.c_str());
    }
    if (after.state != before.state) {
      frames.changeMs = std::max(frames.changeMs, work);
      frames.changeAllocations += made;
      kordo::bench::ForgetTraces();
      return true;
    }
    if (ClassCompleted() && !completedBefore) {
      frames.endMs = std::max(frames.endMs, work);
      frames.endAllocations += made;
      kordo::bench::ForgetTraces();
      return true;
    }
    frames.workMs.push_back(work);
    frames.drawMs.push_back(drawMs_);
    frames.mixMs.push_back(mixMs_);
    const bool cues =
        after.spawned != before.spawned || after.hit != before.hit || after.missed != before.missed;
    if (!cues) {
      ++frames.quiet;
      if (made > 0) ++frames.quietAllocating;
      frames.quietAllocations += made;
      frames.mostInQuiet = std::max<std::uint64_t>(frames.mostInQuiet, made);
      if (made > 0) kordo::bench::PrintTraces("allocation in a frame without a cue change");
    }
    kordo::bench::ForgetTraces();
    if (!draws) return true;
    ++frames.drawn;
    if (const auto* stats = renderer.StatsFor("CenterEyeAnchor")) {
      frames.drawCalls = std::max(frames.drawCalls, stats->drawCalls);
      frames.triangles = std::max(frames.triangles, stats->triangles);
    }
    return true;
  }

  /// Plays on for `seconds` of game time, measuring each frame.
  bool For(double seconds, Frames& frames) {
    const double end = world_.time.time + seconds;
    while (world_.time.time < end) {
      if (!Frame(frames)) return false;
    }
    return true;
  }

 private:
  Player& player_;
  engine::World& world_;
  std::vector<engine::World::SystemId> systems_;
  int drawEvery_ = 1;
  std::uint64_t frame_ = 0;
  double mixStart_ = 0, mixMs_ = 0, drawStart_ = 0, drawMs_ = 0;
  std::uint64_t allocationsAtStart_ = 0, allocations_ = 0;
};

std::unique_ptr<Player> OpenGame(const Home& home, benchmark::State& state) {
  std::string error;
  auto player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
  if (!player) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  if (!player->UntilState("GameStateMenu")) {
    state.SkipWithError(player->Failure().c_str());
    return nullptr;
  }
  return player;
}

/// The densest class of the content: the only one that reaches the hardest combinations in
/// every section, on the two fastest songs (144 and 146 beats a minute). KORDO_DENSEST_CLASS
/// names another.
std::string DensestClass() {
  const char* named = std::getenv("KORDO_DENSEST_CLASS");
  return named && *named ? named : "Double Time";
}

/// The class's eye is drawn on one frame in this many (KORDO_DRAW_EVERY, 1 draws each frame):
/// on a software renderer a drawn frame costs tens of milliseconds, which would stretch the
/// class to hours without changing the game's own figures.
int DrawEvery() {
  const char* every = std::getenv("KORDO_DRAW_EVERY");
  const int n = every && *every ? std::atoi(every) : 30;
  return std::max(n, 1);
}

void PlayingTheDensestClass(benchmark::State& state) {
  for (auto _ : state) {
    Home home("class");
    auto player = OpenGame(home, state);
    if (!player) return;
    const std::string name = DensestClass();
    state.SetLabel(name + ", drawn every " + std::to_string(DrawEvery()) +
                   " frames; times are the main thread's CPU");
    player->Box(kordo::BoxerStyle::Clean);
    if (!player->StartClass(name)) {
      state.SkipWithError(player->Failure().c_str());
      return;
    }
    const auto start = player->CurrentStatus();
    Frames frames;
    {
      Meter meter(*player, DrawEvery());
      // The scripted game has drawn nothing yet: the first frame drawn uploads every mesh and
      // texture of the room, and is left out.
      meter.Frame(frames);
      frames = {};
      while (player->State() == "GameStateExercise") {
        if (!meter.Frame(frames)) break;
      }
    }
    const auto end = player->CurrentStatus();
    frames.Report(state);
    state.counters["hit"] = end.hit - start.hit;
    state.counters["cues_a_minute"] =
        (end.spawned - start.spawned) / std::max(1.0, (end.seconds - start.seconds) / 60.0);
  }
}
BENCHMARK(PlayingTheDensestClass)->Iterations(1)->Unit(benchmark::kSecond);

/// A panel of the menus and the clicks that reach it from the home panel.
struct Panel {
  const char* name;
  std::vector<const char*> clicks;
};

const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels = {
      {"Home", {}},
      {"Classes", {"Classes"}},
      {"Statistics", {"Classes", "StatsButton"}},
      {"Trainers", {"Classes", "Trainers"}},
      {"Settings", {"Settings"}},
      {"Profile", {"Profile"}},
      {"My music", {"TrainingButton"}},
      {"Box together", {"Box together"}},
      {"Help", {"Help"}},
      {"Class packs", {"Class packs"}},
      {"Credits", {"Credits"}},
      {"Rooms", {"Classes", "ClassTile"}},
  };
  return panels;
}

/// One game for all the panels: each starts from the home panel of a fresh start.
void OnAPanel(benchmark::State& state) {
  const Panel& panel = Panels()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(panel.name);
  for (auto _ : state) {
    Home home("menu");
    auto player = OpenGame(home, state);
    if (!player) return;
    for (const char* click : panel.clicks) {
      if (!player->Click(click) || !player->Wait(1.5)) {
        state.SkipWithError(player->Failure().c_str());
        return;
      }
    }
    Frames frames;
    {
      Meter meter(*player);
      meter.For(1, frames);  // the panel's entrance settles
      frames = {};
      meter.For(3, frames);
    }
    frames.Report(state);
  }
}
BENCHMARK(OnAPanel)
    ->DenseRange(0, static_cast<int>(Panels().size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The pause panel over a class, and the results panel at the end of the shortest class.
void PausedAndResults(benchmark::State& state) {
  const bool results = state.range(0) == 1;
  state.SetLabel(results ? "Results" : "Pause");
  for (auto _ : state) {
    Home home("pause");
    auto player = OpenGame(home, state);
    if (!player) return;
    player->Box(kordo::BoxerStyle::Clean);
    if (!player->StartClass() || !player->Wait(20)) {
      state.SkipWithError(player->Failure().c_str());
      return;
    }
    const bool there = results
                           ? player->UntilState("GameStateExerciseResults", 1200) && player->Wait(2)
                           : player->PressBack() && player->Wait(2);
    if (!there) {
      state.SkipWithError(player->Failure().c_str());
      return;
    }
    Frames frames;
    {
      Meter meter(*player);
      meter.For(3, frames);
    }
    frames.Report(state);
  }
}
BENCHMARK(PausedAndResults)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
