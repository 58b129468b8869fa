// The VR runtime the game runs on, as the world's service: the app hands it the runtime before
// the first scene loads (tests hand it a scripted one). Once per frame, before any component
// updates, it takes the runtime's notifications and raises them on `onVrEvent`, so the pause and
// focus handlers hear them on the main thread; a request to quit ends the game. Beginning and
// ending the runtime's frames stays with the app.
#pragma once

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "platform/vr/vr_event.h"
#include "platform/vr/vr_runtime.h"

namespace Vorta {

class VrHost : public engine::Service {
 public:
  explicit VrHost(engine::World& world);
  ~VrHost() override;
  VrHost(const VrHost&) = delete;
  VrHost& operator=(const VrHost&) = delete;

  /// The runtime in use, or none; it must outlive the world or be replaced first.
  void SetRuntime(platform::VrRuntime* runtime) { runtime_ = runtime; }
  platform::VrRuntime* Runtime() const { return runtime_; }

  /// The runtime of the current world, or none (also when there is no world).
  static platform::VrRuntime* Current();

  /// Each notification, in the order the runtime raised it.
  engine::Event<platform::VrEvent> onVrEvent;

 private:
  void PumpEvents();

  engine::World& world_;
  engine::World::SystemId system_;
  platform::VrRuntime* runtime_ = nullptr;
};

}  // namespace Vorta
