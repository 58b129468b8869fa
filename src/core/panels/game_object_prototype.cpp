/*
 * Clones the template's object under a parent, removes the mark from the copy, places it and then
 * activates it.
 */
#include "core/panels/game_object_prototype.h"

#include "engine/core/world.h"

namespace Zentri {

void GameObjectPrototype::Start() {
  gameObject.SetActive(false);
}

engine::GameObject& GameObjectPrototype::Instantiate(glm::vec3 pos,
                                                     engine::Transform& parent) const {
  auto& world = engine::World::Current();
  auto& clone = world.Instantiate(gameObject, &parent);
  // Unmarked before it wakes, so that the copy never hides itself.
  if (auto* mark = clone.GetComponent<GameObjectPrototype>()) world.Destroy(*mark);
  clone.transform.SetLocalPosition(pos);
  // Needed because the template switches itself off at its start; the copy has to be active
  // whatever state it was cloned in.
  clone.SetActive(true);
  return clone;
}

bool GameObjectPrototype::IsPrototype(const engine::GameObject& object) {
  return object.GetComponent<GameObjectPrototype>() != nullptr;
}

}  // namespace Zentri
