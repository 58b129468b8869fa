// Readable type names for the log and for lookups by type ("Should not be null: Score").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The class name without its namespaces, e.g. "Score" for Zentri::Score.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
