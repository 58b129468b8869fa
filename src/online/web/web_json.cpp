/*
 * Builds one JSON object from a dictionary by visiting each value, so that it is stored as the
 * JSON type of what it holds.
 */
#include "online/web/web_json.h"

#include <nlohmann/json.hpp>

namespace Zentri::Web {

std::string DictionaryJson(const Analytics::AnalyticsDictionary& dictionary) {
  // An empty dictionary gives "{}" this way; a default value would give "null".
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : dictionary) {
    std::visit(
        [&object, &key]<class T>(const T& v) {
          if constexpr (std::is_same_v<T, std::nullptr_t>) {
            object[key] = nullptr;
          } else {
            object[key] = v;
          }
        },
        value);
  }
  return object.dump();
}

}  // namespace Zentri::Web
