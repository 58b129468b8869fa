/*
 * Turns an event's fields into the key-value list for one kind of destination, dropping invalid
 * fields and keeping their order.
 */
#include "services/analytics/analytics_event.h"

namespace Zentri::Analytics {

AnalyticsDictionary AnalyticsEvent::GetEventAsDictionary(AnalyticsAttribute withAttribute) const {
  AnalyticsDictionary dictionary;
  for (auto& field : Fields()) {
    if (!field.valid) continue;
    switch (withAttribute) {
      case AnalyticsAttribute::None:
        if (!field.userVariable && !field.bodyVariable) {
          // An unmarked field belongs to this kind alone and Fields() returned a fresh list, so
          // its value can be moved out.
          dictionary.emplace_back(field.name, std::move(field.value));
        }
        break;
      case AnalyticsAttribute::UserVariable:
        if (field.userVariable) dictionary.emplace_back(*field.userVariable, field.value);
        break;
      case AnalyticsAttribute::AmplitudeBodyVariable:
        if (field.bodyVariable) dictionary.emplace_back(*field.bodyVariable, field.value);
        break;
    }
  }
  return dictionary;
}

}  // namespace Zentri::Analytics
