// A world on the virtual clock with a scripted headset behind the VR host: each step begins a
// runtime frame, runs the world's frame and ends the runtime frame, as the app's loop does.
#pragma once

#include "platform/vr/scripted_runtime.h"
#include "support/world_fixture.h"
#include "vr/platform/vr_host.h"

namespace kordo::testing {

class VrWorldTest : public WorldTest {
 protected:
  VrWorldTest() { world.GetService<Vorta::VrHost>().SetRuntime(&runtime); }
  // The runtime goes before the world does; nothing may reach it while the world ends.
  ~VrWorldTest() override { world.GetService<Vorta::VrHost>().SetRuntime(nullptr); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      runtime.BeginFrame();
      WorldTest::Step();
      runtime.EndFrame();
    }
  }
  void Run(double seconds) { Step(static_cast<int>(seconds / world.time.fixedDeltaTime + 0.5)); }

  platform::ScriptedRuntime runtime;
};

}  // namespace kordo::testing
