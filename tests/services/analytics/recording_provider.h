// A provider that keeps what it was handed, in order, for tests of whoever posts events.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics_manager.h"

namespace kordo::testing {

class RecordingProvider : public Zentri::Analytics::AnalyticsProvider {
 public:
  struct Posted {
    std::string name;
    Zentri::Analytics::AnalyticsDictionary properties;
    Zentri::Analytics::AnalyticsDictionary user;
    /// The identity in force when the event was handed over.
    std::string profileId;
  };

  std::string deviceId;
  std::string sessionId;
  std::vector<Posted> posted;
  /// Whether handing over an event counts as a completed request.
  bool completes = true;

  void Initialise(const std::string& device, const std::string& session) override {
    deviceId = device;
    sessionId = session;
  }
  void PostEvent(const std::string& name, const Zentri::Analytics::AnalyticsEvent* event) override {
    using Zentri::Analytics::AnalyticsAttribute;
    Posted p{name, {}, {}, CurrentProfileId()};
    if (event) {
      p.properties = event->GetEventAsDictionary(AnalyticsAttribute::None);
      p.user = event->GetEventAsDictionary(AnalyticsAttribute::UserVariable);
    }
    posted.push_back(std::move(p));
    if (completes) eventHasBeenPosted = true;
  }
  void PostEvent(const std::string& name, const std::string& variable,
                 const Zentri::Analytics::AnalyticsValue& value) override {
    posted.push_back({name, {}, {{variable, value}}, CurrentProfileId()});
    if (completes) eventHasBeenPosted = true;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& p : posted) names.push_back(p.name);
    return names;
  }
  void Complete() { eventHasBeenPosted = true; }

 private:
  static std::string CurrentProfileId() {
    const auto& identity = *Zentri::Analytics::AnalyticsManager::identity;
    return identity ? identity->profileId : std::string();
  }
};

}  // namespace kordo::testing
