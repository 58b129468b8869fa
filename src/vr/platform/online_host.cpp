/*
 * Ties the pumping of the service to the host's lifetime and offers a static lookup that gives
 * null when the world, the host or the service is missing.
 */
#include "vr/platform/online_host.h"

namespace Vorta {

OnlineHost::OnlineHost(engine::World& world)
    : world_(world), system_(world.AddSystem(engine::Phase::Input, 1, [this] {
        if (service_) service_->Pump();
      })) {}

// The system's lambda holds this object's address, so it has to leave the world before the object
// dies.
OnlineHost::~OnlineHost() {
  world_.RemoveSystem(system_);
}

platform::OnlineService* OnlineHost::Current() {
  if (!engine::World::Exists()) return nullptr;
  auto* host = engine::World::Current().FindService<OnlineHost>();
  return host ? host->Service() : nullptr;
}

}  // namespace Vorta
