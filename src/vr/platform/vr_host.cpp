#include "vr/platform/vr_host.h"

#include "engine/core/application.h"
#include "platform/log/log.h"

namespace Vorta {

VrHost::VrHost(engine::World& world)
    : world_(world), system_(world.AddSystem(engine::Phase::Input, 0, [this] { PumpEvents(); })) {}

VrHost::~VrHost() {
  world_.RemoveSystem(system_);
}

platform::VrRuntime* VrHost::Current() {
  if (!engine::World::Exists()) return nullptr;
  auto* host = engine::World::Current().FindService<VrHost>();
  return host ? host->Runtime() : nullptr;
}

void VrHost::PumpEvents() {
  if (!runtime_) return;
  while (auto event = runtime_->PollEvent()) {
    onVrEvent.Invoke(*event);
    // The system's wish to end the game is the player's: the game quits as from its own menu.
    if (*event == platform::VrEvent::QuitRequested) {
      platform::Log::Info("The headset asked the game to quit");
      engine::Application::Quit();
    }
  }
}

}  // namespace Vorta
