// The JSON the web clients send: dictionaries become objects in their order, texts are escaped,
// integers stay integers and numbers are written with a point whatever the player's language.
#pragma once

#include <string>

#include "services/analytics/analytics_event.h"

namespace Zentri::Web {

/// A dictionary as the text of one JSON object.
std::string DictionaryJson(const Analytics::AnalyticsDictionary& dictionary);

}  // namespace Zentri::Web
