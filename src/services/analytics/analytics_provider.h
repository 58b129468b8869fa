// Where the analytics manager delivers events: a provider sends them on to one analytics
// service. The base delivers nothing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "services/analytics/analytics_event.h"

namespace Zentri::Analytics {

class AnalyticsProvider : public engine::Component {
 public:
  virtual void Initialise(const std::string& deviceId, const std::string& sessionId) {
    (void)deviceId;
    (void)sessionId;
  }
  /// `analyticsEvent` may be null: an event without properties of its own.
  virtual void PostEvent(const std::string& eventName, const AnalyticsEvent* analyticsEvent) {
    (void)eventName;
    (void)analyticsEvent;
  }
  virtual void PostEvent(const std::string& eventName, const std::string& userVariableName,
                         const AnalyticsValue& userVariableValue) {
    (void)eventName;
    (void)userVariableName;
    (void)userVariableValue;
  }

  /// True once any of the provider's requests has completed, failed ones included.
  bool hasPostedEvent() const { return eventHasBeenPosted; }

 protected:
  bool eventHasBeenPosted = false;
};

}  // namespace Zentri::Analytics
