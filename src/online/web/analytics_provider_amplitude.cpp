/*
 * Sends analytics events to an HTTP endpoint, one form post for each event. Both PostEvent
 * overloads start the same coroutine, which waits for a profile, builds the JSON, sends it and
 * waits for the answer. Update pumps the HTTP client that carries those requests, and Initialise
 * must run first because it sets the device and session ids found in each event. With an empty
 * endpoint nothing is sent.
 */
#include "online/web/analytics_provider_amplitude.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "core/tools/system_time.h"
#include "online/web/web_json.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"

namespace Zentri::Analytics {

namespace {

std::int64_t SecondsSince1970() {
  using namespace std::chrono;
  return duration_cast<seconds>(Tools::SystemTime::Now().time_since_epoch()).count();
}

}  // namespace

// Takes the event properties and the body by value because it adds its own entries to them. The
// body forms the top level of the object, and the two property sets are nested inside it.
std::string AmplitudeEventJson(const std::string& eventName, AnalyticsDictionary eventProperties,
                               const AnalyticsDictionary& userProperties, AnalyticsDictionary body,
                               const std::string& userId, const std::string& accountId,
                               const std::string& profileId, const std::string& deviceId,
                               const std::string& sessionId, std::int64_t now) {
  body.emplace_back("user_id", userId);
  body.emplace_back("device_id", deviceId);
  body.emplace_back("event_type", eventName);
  body.emplace_back("time", std::to_string(now));
  body.emplace_back("session_id", sessionId);
  eventProperties.emplace_back("accountId", accountId);
  eventProperties.emplace_back("profileId", profileId);
  auto json = nlohmann::ordered_json::parse(Web::DictionaryJson(body));
  json["event_properties"] = nlohmann::ordered_json::parse(Web::DictionaryJson(eventProperties));
  json["user_properties"] = nlohmann::ordered_json::parse(Web::DictionaryJson(userProperties));
  return json.dump();
}

AnalyticsProviderAmplitude::AnalyticsProviderAmplitude()
    : http_(std::make_unique<platform::HttpClient>()) {}

AnalyticsProviderAmplitude::~AnalyticsProviderAmplitude() = default;

void AnalyticsProviderAmplitude::Initialise(const std::string& device, const std::string&) {
  deviceId = device;
  // The session is named by its starting second and keeps that id for every event until the next
  // Initialise.
  sessionId = std::to_string(SecondsSince1970());
  // Without a service the manager must not wait for an answer that never comes.
  if (endpoint.empty()) eventHasBeenPosted = true;
}

void AnalyticsProviderAmplitude::PostEvent(const std::string& eventName,
                                           const AnalyticsEvent* analyticsEvent) {
  if (endpoint.empty()) return;
  AnalyticsDictionary none;
  StartRoutine(PostEventAsync(
      eventName,
      analyticsEvent ? analyticsEvent->GetEventAsDictionary(AnalyticsAttribute::None) : none,
      analyticsEvent ? analyticsEvent->GetEventAsDictionary(AnalyticsAttribute::UserVariable)
                     : none,
      analyticsEvent
          ? analyticsEvent->GetEventAsDictionary(AnalyticsAttribute::AmplitudeBodyVariable)
          : none));
}

void AnalyticsProviderAmplitude::PostEvent(const std::string& eventName,
                                           const std::string& userVariableName,
                                           const AnalyticsValue& userVariableValue) {
  if (endpoint.empty()) return;
  StartRoutine(PostEventAsync(eventName, {}, {{userVariableName, userVariableValue}}, {}));
}

void AnalyticsProviderAmplitude::Update() {
  http_->Pump();
}

// The parameters are copies because the coroutine outlives the PostEvent call that started it,
// along with its temporaries.
engine::Routine AnalyticsProviderAmplitude::PostEventAsync(std::string eventName,
                                                           AnalyticsDictionary eventProperties,
                                                           AnalyticsDictionary userProperties,
                                                           AnalyticsDictionary body) {
  using Profiles::AccountManager;
  // Events posted before a profile is loaded wait here rather than being dropped, so their time is
  // that of sending, not of the call.
  co_await engine::Until([] {
    auto* accounts = *AccountManager::instance;
    return accounts && accounts->CurrentProfile();
  });
  const auto* profile = (*AccountManager::instance)->CurrentProfile();
  // The default account is identified by its account id, any other profile by its own id; both ids
  // go into the event properties either way.
  const std::string userId = profile->isDefaultAccount ? profile->accountId : profile->profileId;
  const auto event = AmplitudeEventJson(
      eventName, std::move(eventProperties), userProperties, std::move(body), userId,
      profile->accountId, profile->profileId, deviceId, sessionId, SecondsSince1970());
  auto request =
      platform::HttpRequest::PostForm(endpoint + kPath, {{"api_key", apiKey}, {"event", event}});
  auto handle = http_->Send(std::move(request));
  co_await engine::Until([&handle] { return !handle.IsPending(); });
  const auto& response = handle.Response();
  if (!response.IsSuccess()) {
    platform::Log::Info("{}: {}", response.Failure(), response.body);
  }
  // Set after a failure too, so that whoever waits for this flag is not held up by a failed
  // request. The failed event is logged and not sent again.
  eventHasBeenPosted = true;
}

}  // namespace Zentri::Analytics
