// Records to and from JSON text: keys are the field names in their listed order, floats are
// written in their shortest form that reads back equal, absent keys keep the record's defaults
// and unknown keys are ignored.
#pragma once

#include <string>
#include <string_view>

#include "engine/records/record.h"

namespace engine {

enum class JsonStyle { Compact, Indented };

/// Writes the fields that `visit` walks as one JSON object.
std::string WriteJson(const std::function<void(FieldVisitor&)>& visit, JsonStyle style);
/// Reads one JSON object into the fields that `visit` walks; false (with `error`) when the text
/// is not a JSON object. Values of the wrong type are left as they were.
bool ReadJson(std::string_view text, const std::function<void(FieldVisitor&)>& visit,
              std::string* error = nullptr);

template <Record T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
  // Writing walks the fields without changing them.
  auto& fields = const_cast<T&>(record);
  return WriteJson([&fields](FieldVisitor& v) { fields.VisitFields(v); }, style);
}

template <Record T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
  return ReadJson(text, [&record](FieldVisitor& v) { record.VisitFields(v); }, error);
}

}  // namespace engine
