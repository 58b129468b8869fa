// The one way the game reports usage: callers post an event name with an optional record, or an
// event with one user property, and the manager hands each to every provider. Events posted
// before the account and the device are known wait in order and go out right after the start
// event "application_start" has been delivered. Nothing is kept across runs.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_provider.h"

namespace Zentri::Analytics {

/// Who plays, as the profiles floor tells it: the account and its current profile.
struct AnalyticsIdentity {
  std::string accountId;
  /// Empty while no profile is current.
  std::string profileId;
  std::string locale;
};

/// What the start event says about the build and the headset; the app answers it once the
/// headset is known.
struct ApplicationFacts {
  std::string version;
  std::string displayType;
  std::string displayModel;
  std::string controllerType;
};

class AnalyticsManager : public engine::Component {
 public:
  static inline engine::Static<AnalyticsManager*> instance;
  /// The account and profile in use; none until the account is open.
  static inline engine::Static<std::optional<AnalyticsIdentity>> identity;
  /// None until the headset is known.
  static inline engine::Static<std::function<std::optional<ApplicationFacts>()>> applicationFacts;

  /// Set in the scene; empty entries are skipped.
  std::vector<engine::Ref<AnalyticsProvider>> providers;
  std::string sessionId;
  std::string deviceId;
  bool initialised = false;

  /// Takes the record; a null record sends the event without properties. Dropped without a
  /// manager.
  static void PostEvent(const std::string& eventName,
                        std::shared_ptr<const AnalyticsEvent> analyticsEvent = nullptr);
  template <class E>
    requires std::derived_from<E, AnalyticsEvent>
  static void PostEvent(const std::string& eventName, E analyticsEvent) {
    PostEvent(eventName, std::make_shared<const E>(std::move(analyticsEvent)));
  }
  static void PostEvent(const std::string& eventName, const std::string& userVariableName,
                        AnalyticsValue userVariableValue);

  void Awake() override;
  void OnDestroy() override;

 private:
  struct UserEvent {
    std::string eventName;
    std::string userVariableName;
    AnalyticsValue userVariableValue;
  };

  engine::Routine Initialise();
  void Deliver(const std::string& eventName, const AnalyticsEvent* analyticsEvent);
  void Deliver(const UserEvent& event);

  std::vector<std::pair<std::string, std::shared_ptr<const AnalyticsEvent>>> preStartupEvents;
  std::vector<UserEvent> preStartupUserEvents;
};

}  // namespace Zentri::Analytics
