/*
 * Answers lookups from a map built once, on the first call, out of the world that is current at
 * that moment. Later calls only read the map, so a component added to "Global" afterwards is not
 * found.
 */
#include "core/registry/global.h"

#include "engine/core/world.h"
#include "platform/log/log.h"

namespace Zentri {

engine::Component* Global::Find(const std::type_info& type) {
  auto& map = *_globalDictionary;
  if (!map) {
    // Made before the search, so a missing "Global" is logged once and later lookups find an empty
    // map.
    map.emplace();
    if (auto* root = engine::World::Current().Find("Global")) {
      for (auto* child : root->transform.Children()) {
        for (const auto& component : child->gameObject.Components()) {
          if (component.get() == &child->gameObject.transform) continue;
          // Keyed by the object's dynamic type: a lookup by a base class finds nothing.
          const engine::Component& registered = *component;
          const auto [at, added] =
              map->emplace(std::type_index(typeid(registered)), engine::Ref(component.get()));
          if (!added) {
            platform::Log::Error("Global holds two components of type {}; the first one is used",
                                 component->TypeName());
          }
        }
      }
    } else {
      platform::Log::Error("There is no scene object called Global");
    }
  }
  auto it = map->find(std::type_index(type));
  return it == map->end() ? nullptr : it->second.Get();
}

void Global::LogMissing(const std::string& typeName) {
  platform::Log::Error("Should not be null: {}", typeName);
}

}  // namespace Zentri
