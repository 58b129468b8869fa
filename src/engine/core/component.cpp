/*
 * Binds a component to its object while it is being built, then passes changes of its enabled
 * state and its routines on to the current world.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"
#include "platform/log/log.h"

namespace engine {

Component::Component()
    : gameObject(detail::ConstructingFor::Owner()),
      transform(detail::ConstructingFor::OwnerTransform()) {}

// The copy binds to the object now being built, not to the other's. Hooks already known to be
// unused stay cleared, while `awoken_`, `live_` and `started_` begin false again.
Component::Component(const Component& other)
    : Object(other),
      gameObject(detail::ConstructingFor::Owner()),
      transform(detail::ConstructingFor::OwnerTransform()),
      hooks_(other.hooks_),
      enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  auto& world = World::Current();
  if (enabled) {
    world.RequestLifecycle(*this);
  } else if (live_) {
    // A component disabled before its OnEnable ran isn't live, so it has nothing to undo here.
    world.GoDormant(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject.ActiveInHierarchy() && !destroying_;
}

const std::string& Component::Name() const {
  return gameObject.name;
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!gameObject.ActiveInHierarchy() || destroying_) {
    platform::Log::Error(
        "Routine of {} couldn't be started because the game object '{}' is inactive", TypeName(),
        gameObject.name);
    return 0;
  }
  return World::Current().routines_.Start(*this, TypeName(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  World::Current().routines_.Stop(id);
}

void Component::StopAllRoutines() {
  World::Current().routines_.StopAll(*this);
}

}  // namespace engine
