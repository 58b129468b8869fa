// The service registry: the one component of a given exact type among the components on the
// direct children of the scene object "Global" (session counters, texts, menu state, ...).
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace Zentri {

class Global : public engine::Component {
 public:
  /// The component registered under exactly T, or null (logged as an error).
  template <class T>
  static T* Get() {
    auto* found = Find(typeid(T));
    if (!found) {
      LogMissing(engine::TypeName<T>());
      return nullptr;
    }
    return static_cast<T*>(found);
  }

 private:
  static engine::Component* Find(const std::type_info& type);
  static void LogMissing(const std::string& typeName);

  using Map = std::unordered_map<std::type_index, engine::Ref<engine::Component>>;
  // Filled on the first lookup and never again.
  static inline engine::Static<std::optional<Map>> _globalDictionary;
};

}  // namespace Zentri
