// Sends every analytics event as one HTTP form post to the analytics service: its key and the
// event as JSON, with who plays, when, and the session. One request an event, no batching and
// no retry; a failure is one log line. With no endpoint set nothing is sent and nothing waits.
#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_provider.h"

namespace platform {
class HttpClient;
}

namespace Zentri::Analytics {

class AnalyticsProviderAmplitude : public AnalyticsProvider {
 public:
  static constexpr const char* kPath = "/httpapi";

  /// The service's address (scheme and host); the path is added. Empty: nothing is sent.
  std::string endpoint;
  std::string apiKey;
  std::string deviceId;
  std::string sessionId;

  AnalyticsProviderAmplitude();
  ~AnalyticsProviderAmplitude() override;

  void Initialise(const std::string& deviceId, const std::string& sessionId) override;
  void PostEvent(const std::string& eventName, const AnalyticsEvent* analyticsEvent) override;
  void PostEvent(const std::string& eventName, const std::string& userVariableName,
                 const AnalyticsValue& userVariableValue) override;

  void Update() override;

 private:
  engine::Routine PostEventAsync(std::string eventName, AnalyticsDictionary eventProperties,
                                 AnalyticsDictionary userProperties, AnalyticsDictionary body);

  std::unique_ptr<platform::HttpClient> http_;
};

/// The event as the service reads it, for the account and profile given; "time" is `now`, in
/// whole seconds since 1970 as text.
std::string AmplitudeEventJson(const std::string& eventName, AnalyticsDictionary eventProperties,
                               const AnalyticsDictionary& userProperties, AnalyticsDictionary body,
                               const std::string& userId, const std::string& accountId,
                               const std::string& profileId, const std::string& deviceId,
                               const std::string& sessionId, std::int64_t now);

}  // namespace Zentri::Analytics
