// What one frame of each place costs on this machine's OpenGL at the lowest quality, seen from
// the player's mat at the window's size: the time to draw it and read it back, so that the
// whole frame is counted, and its draw calls and triangles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/gl/headless_context.h"
#include "scenes/future/future_scene.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/lobby/locker_room_scene.h"
#include "scenes/spooky/spooky_scene.h"
#include "scenes/tunnel/tunnel_scene.h"
#include "scenes/winter/winter_scene.h"

namespace {

platform::HeadlessContext* Context() {
  static std::string error;
  static auto* context = platform::HeadlessContext::Open(error).release();
  return context;
}

struct Place {
  const char* scene;
  engine::SceneBuilder build;
};

const Place kPlaces[] = {
    {Zentri::kLockerRoomScene, Zentri::BuildLockerRoomScene},
    {Zentri::kGymDayScene, Zentri::BuildGymDayScene},
    {Zentri::kGymNightScene, Zentri::BuildGymNightScene},
    {Zentri::kMultiplayerGymScene, Zentri::BuildGymMultiplayerScene},
    {Zentri::kDarkTunnelScene, Zentri::BuildDarkTunnelScene},
    {Zentri::kSpookyScene, Zentri::BuildSpookyScene},
    {Zentri::kWinterScene, Zentri::BuildWinterScene},
    {Zentri::kFutureScene, Zentri::BuildFutureScene},
};

void RoomFrame(benchmark::State& state) {
  const Place& place = kPlaces[state.range(0)];
  state.SetLabel(place.scene);
  auto* context = Context();
  if (!context) {
    state.SkipWithError("no OpenGL");
    return;
  }
  engine::VirtualClock clock;
  engine::World world({.clock = &clock});
  auto& renderer = world.GetService<engine::Renderer>();
  std::string error;
  if (!renderer.Attach(*context, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  renderer.SetScreen({1280, 720}, false);
  renderer.SetQualityLevel(0);
  engine::SceneRegistry::Add(place.scene, place.build);
  world.LoadScene(place.scene);
  auto& eye = world.CreateObject("CenterEyeAnchor");
  eye.transform.SetPosition({0, 1.55f, 0});
  eye.AddComponent<engine::Camera>();
  for (int i = 0; i < 3; ++i) {
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  glm::ivec2 size;
  for (auto _ : state) {
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();  // draws the frame as the game does
    benchmark::DoNotOptimize(renderer.ReadScreen(size));
  }
  if (const auto* stats = renderer.StatsFor("CenterEyeAnchor")) {
    state.counters["draws"] = stats->drawCalls;
    state.counters["triangles"] = static_cast<double>(stats->triangles);
  }
}
BENCHMARK(RoomFrame)->DenseRange(0, std::size(kPlaces) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
