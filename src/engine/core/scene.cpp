/*
 * Keeps a process-wide table of scene builders by name, and finds a scene's top objects by
 * scanning all the world's objects.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/world.h"

namespace engine {
namespace {
// The transparent std::less<> lets Find search by string_view without building a std::string.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
  static std::map<std::string, SceneBuilder, std::less<>> builders;
  return builders;
}
}  // namespace

void SceneRegistry::Add(std::string name, SceneBuilder builder) {
  // Adding a name again replaces its builder.
  Builders()[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : World::Current().Objects()) {
    // An object marked for destruction is left out even while the world still lists it.
    if (object->GetScene() == this && !object->transform.Parent() && !object->IsDestroying()) {
      roots.push_back(object.get());
    }
  }
  return roots;
}

}  // namespace engine
