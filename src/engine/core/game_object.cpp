/*
 * Builds game objects and hands each component its owner through a pair of file-wide pointers,
 * since component constructors take no arguments. ConstructingFor sets the pointers for the span
 * of one construction, and the Component constructors read them. The transform is made inside the
 * object's own constructor; other components arrive later through Attach.
 */
#include "engine/core/game_object.h"

#include <new>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {
namespace detail {
namespace {
GameObject* currentOwner = nullptr;
Transform* currentTransform = nullptr;
}  // namespace

// The earlier pair is kept and put back by the destructor, so that constructions can nest.
ConstructingFor::ConstructingFor(GameObject& owner, Transform& transform)
    : previousOwner_(currentOwner), previousTransform_(currentTransform) {
  currentOwner = &owner;
  currentTransform = &transform;
}

ConstructingFor::ConstructingFor(GameObject& owner) : ConstructingFor(owner, owner.transform) {}

ConstructingFor::~ConstructingFor() {
  currentOwner = previousOwner_;
  currentTransform = previousTransform_;
}

GameObject& ConstructingFor::Owner() {
  if (!currentOwner) throw std::logic_error("components are made with GameObject::AddComponent");
  return *currentOwner;
}

Transform& ConstructingFor::OwnerTransform() {
  if (!currentTransform) {
    throw std::logic_error("components are made with GameObject::AddComponent");
  }
  return *currentTransform;
}
}  // namespace detail

GameObject::GameObject(std::string name)
    : name(std::move(name)), transform(MakeTransform(nullptr)) {}

GameObject::GameObject(const GameObject& other)
    : Object(other),
      name(other.name),
      tag(other.tag),
      layer(other.layer),
      transform(MakeTransform(&other.transform)),
      activeSelf_(other.activeSelf_) {}

// The transform is the first entry, so popping from the back keeps every other component's
// `transform` reference valid while its destructor runs.
GameObject::~GameObject() {
  // Components go in reverse order, the transform last.
  while (!components_.empty()) components_.pop_back();
}

Transform& GameObject::MakeTransform(const Transform* source) {
  // Memory is taken before construction because the new Transform's own `transform` reference must
  // bind to its final address.
  void* memory = ::operator new(sizeof(Transform));
  auto* made = static_cast<Transform*>(memory);
  {
    detail::ConstructingFor owner(*this, *made);
    if (source) {
      new (memory) Transform(*source);
    } else {
      new (memory) Transform();
    }
  }
  // Set by hand, as the transform doesn't go through Attach.
  made->typeName_ = &engine::TypeName<Transform>();
  components_.emplace_back(made);
  return *made;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::Current().ActivationChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component,
                        Component* (*cloner)(const Component&), int executionOrder,
                        const std::string& typeName) {
  auto& c = *component;
  c.cloner_ = cloner;
  c.executionOrder_ = executionOrder;
  c.typeName_ = &typeName;
  components_.push_back(std::move(component));
  // Comes last, so that the world meets a component that is already owned and has its type name
  // and execution order.
  World::Current().OnAttached(c);
}

}  // namespace engine
