/*
 * Holds events back until the game knows who is playing and on what, then passes them to the
 * providers. Awake claims the shared instance and starts the Initialise routine, which sets up the
 * ids and the providers, posts the start event and at last empties the two waiting lists. The
 * static PostEvent overloads look only at `initialised`: while it is false they append to a list,
 * afterwards they deliver at once.
 */
#include "services/analytics/analytics_manager.h"

#include <random>

#include <fmt/format.h>

#include "core/tools/data_folders.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/digest/digest.h"
#include "platform/log/log.h"
#include "platform/system/device_id.h"
#include "services/analytics/analytics_events.h"

namespace Zentri::Analytics {
namespace {

// A session id only has to differ between runs.
std::string NewSessionId() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  std::mt19937_64 engine(seed);
  const auto a = engine();
  const auto b = engine();
  // Lays the bits out as a version 4 UUID. With a = 0x0123456789abcdef the text begins
  // 01234567-89ab-4def, the 4 being the fixed version digit. The mask and the 0x8000 keep the
  // fourth group between 8000 and bfff, as the UUID variant requires.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff,
                     a & 0x0fff, ((b >> 48) & 0x3fff) | 0x8000, b & 0xffffffffffffULL);
}

}  // namespace

void AnalyticsManager::Awake() {
  // The duplicate returns before it registers itself or starts the routine, so the providers are
  // initialised by the first manager only.
  if (*instance && *instance != this) {
    platform::Log::Error("Second analytics manager has been created. It will now be destroyed");
    engine::Destroy(gameObject);
    return;
  }
  instance = this;
  StartRoutine(Initialise());
}

void AnalyticsManager::OnDestroy() {
  // A destroyed duplicate must not clear the registration of the manager still in use.
  if (*instance == this) instance = nullptr;
}

engine::Routine AnalyticsManager::Initialise() {
  co_await engine::Until([] { return identity->has_value(); });
  sessionId = NewSessionId();
  // A reference into the shared identity, which may change whenever the routine is suspended; it
  // is last used before the next co_await.
  const auto& accountId = (*identity)->accountId;
  deviceId = platform::DeviceId(Tools::DataFolders::Writable());
  // The hash gives the same account the same id on every run, even where the platform has no
  // device id.
  if (deviceId.empty() || deviceId == "n/a") deviceId = platform::Sha1Hex(accountId);
  for (auto& provider : providers) {
    if (auto* p = provider.Get()) p->Initialise(deviceId, sessionId);
  }

  // The identity is tested again because it can change during the wait, and the lines below
  // dereference it.
  co_await engine::Until([] {
    return identity->has_value() && !(*identity)->profileId.empty() && *applicationFacts &&
           (*applicationFacts)().has_value();
  });
  // Must come before the start event is posted, or PostEvent would put that event into the waiting
  // list too.
  initialised = true;

  const auto facts = *(*applicationFacts)();
  AnalyticsEventApplicationStart start;
  start.version = facts.version;
  start.displayType = facts.displayType;
  start.displayModel = facts.displayModel;
  start.controllerType = facts.controllerType;
  start.language = (*identity)->locale;
  PostEvent("application_start", std::move(start));

  // Empty entries do not hold the queue back, and without providers the wait ends at once. A
  // provider has to set eventHasBeenPosted itself, since the base class never does; until it has,
  // the queued events stay here.
  co_await engine::Until([this] {
    for (auto& provider : providers) {
      if (auto* p = provider.Get(); p && !p->hasPostedEvent()) return false;
    }
    return true;
  });
  // Plain events first, then user-property events, each in the order they were posted.
  auto queued = std::move(preStartupEvents);
  preStartupEvents.clear();
  for (const auto& [name, record] : queued) Deliver(name, record.get());
  auto queuedUser = std::move(preStartupUserEvents);
  preStartupUserEvents.clear();
  for (const auto& event : queuedUser) Deliver(event);
}

void AnalyticsManager::PostEvent(const std::string& eventName,
                                 std::shared_ptr<const AnalyticsEvent> analyticsEvent) {
  auto* manager = *instance;
  if (!manager) return;
  if (!manager->initialised) {
    manager->preStartupEvents.emplace_back(eventName, std::move(analyticsEvent));
    return;
  }
  manager->Deliver(eventName, analyticsEvent.get());
}

void AnalyticsManager::PostEvent(const std::string& eventName, const std::string& userVariableName,
                                 AnalyticsValue userVariableValue) {
  auto* manager = *instance;
  if (!manager) return;
  UserEvent event{eventName, userVariableName, std::move(userVariableValue)};
  if (!manager->initialised) {
    manager->preStartupUserEvents.push_back(std::move(event));
    return;
  }
  manager->Deliver(event);
}

// Providers get a bare pointer. The shared pointer held by PostEvent or by the queue keeps the
// record alive just for the call, so a provider that works later must copy what it needs.
void AnalyticsManager::Deliver(const std::string& eventName, const AnalyticsEvent* analyticsEvent) {
  for (auto& provider : providers) {
    if (auto* p = provider.Get()) p->PostEvent(eventName, analyticsEvent);
  }
}

void AnalyticsManager::Deliver(const UserEvent& event) {
  for (auto& provider : providers) {
    if (auto* p = provider.Get()) {
      p->PostEvent(event.eventName, event.userVariableName, event.userVariableValue);
    }
  }
}

}  // namespace Zentri::Analytics
