// A provider that keeps what it was handed, in order, for tests of whoever posts events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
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

  /// A provider on an object of its own in `world`, handed every event the manager posts from
  /// now on.
  static RecordingProvider& Listen(engine::World& world) {
    auto& provider = world.CreateObject("RecordingAnalytics").AddComponent<RecordingProvider>();
    (*Zentri::Analytics::AnalyticsManager::instance)->providers.emplace_back(provider);
    return provider;
  }

  /// An analytics manager in `world` with this provider, for a signed-in player on a desktop.
  static RecordingProvider& StartManager(engine::World& world) {
    auto& analytics = world.CreateObject("Analytics");
    auto& provider = analytics.AddComponent<RecordingProvider>();
    analytics.AddComponent<Zentri::Analytics::AnalyticsManager>().providers.emplace_back(provider);
    Zentri::Analytics::AnalyticsManager::identity =
        Zentri::Analytics::AnalyticsIdentity{"account", "profile", "en"};
    Zentri::Analytics::AnalyticsManager::applicationFacts =
        []() -> std::optional<Zentri::Analytics::ApplicationFacts> {
      return Zentri::Analytics::ApplicationFacts{"1", "Desktop", "Desk", "None"};
    };
    return provider;
  }

  /// How many events of that name were posted.
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& p : posted) n += p.name == name ? 1 : 0;
    return n;
  }
  /// The text property `key` of a posted event; empty when it has none.
  static std::string Text(const Posted& event, std::string_view key) {
    for (const auto& [name, value] : event.properties) {
      if (name == key) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
      }
    }
    return {};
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
