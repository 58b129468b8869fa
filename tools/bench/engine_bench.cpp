// The engine's own costs: a frame of many components, routines waiting, records to and from JSON.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/records/json.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override {
    // Scaling by the frame's delta keeps the turn at 90 a second whatever the step: a delta of
    // 0.02 s would turn it by 1.8.
    transform.Rotate({0, 90.0f * static_cast<float>(engine::Time().deltaTime), 0});
  }
};

// Overrides nothing, so it adds only what a component costs a frame by being there.
class Idle : public engine::Component {};

class Waiter : public engine::Component {
 public:
  engine::Routine Loop() {
    // The loop never returns. Each resumption runs straight into the next wait, so every Waiter
    // keeps one routine pending for the whole run.
    for (;;) co_await engine::NextFrame();
  }
};

void FrameOfComponents(benchmark::State& state) {
  engine::VirtualClock clock;
  engine::World world({.clock = &clock});
  // Built before the timed loop, so creation is not measured. An argument of 1000 gives 3,000
  // components and 1,000 waiting routines.
  for (int i = 0; i < state.range(0); ++i) {
    auto& object = engine::CreateObject("cue");
    object.AddComponent<Spinner>();
    object.AddComponent<Idle>();
    auto& waiter = object.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Loop());
  }
  for (auto _ : state) {
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  // An item is one object with its three components and its routine, not one component.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfComponents)->Arg(100)->Arg(1000);

struct Result {
  std::string workoutId = "Dynamite";
  float score = 1234.5f;
  float calories = 88.25f;
  std::int64_t date = 133000000000000000;
  bool completed = true;
  std::vector<int> hits{1, 2, 3, 4, 5, 6, 7};
  KORDO_FIELDS(workoutId, score, calories, date, completed, hits)
};

struct History {
  std::vector<Result> results;
  KORDO_FIELDS(results)
};

void RecordsToJson(benchmark::State& state) {
  History history;
  // The new elements take Result's default member values, so every record carries real text,
  // numbers and seven hits without being filled in.
  history.results.resize(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = engine::ToJson(history, engine::JsonStyle::Indented);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(RecordsToJson)->Arg(10000)->Unit(benchmark::kMillisecond);

void RecordsFromJson(benchmark::State& state) {
  History history;
  history.results.resize(static_cast<std::size_t>(state.range(0)));
  const auto text = engine::ToJson(history);
  for (auto _ : state) {
    // A fresh target each pass keeps one parse from reusing the last one's storage; building and
    // destroying it is part of the measured time.
    History back;
    engine::FromJson(text, back);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RecordsFromJson)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
