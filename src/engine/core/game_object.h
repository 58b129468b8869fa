// A thing in a scene: a name, a tag, a transform and the components that give it behaviour.
// The world owns it; everyone else holds a Ref. Create objects with CreateObject (world.h).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"

namespace engine {

class Scene;

namespace detail {
/// Tells the Component constructor which object it is being made for.
class ConstructingFor {
 public:
  /// `transform` is the owner's transform, or the one being made for it.
  ConstructingFor(GameObject& owner, Transform& transform);
  explicit ConstructingFor(GameObject& owner);
  ~ConstructingFor();
  static GameObject& Owner();
  static Transform& OwnerTransform();

 private:
  GameObject* previousOwner_;
  Transform* previousTransform_;
};

template <class T>
Component* CloneAs(const Component& source) {
  return new T(static_cast<const T&>(source));
}

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) {
    return T::kExecutionOrder;
  } else {
    return 0;
  }
}
}  // namespace detail

class GameObject final : public Object {
  // First, so that it exists when the transform is made.
  std::vector<std::unique_ptr<Component>> components_;

 public:
  explicit GameObject(std::string name);
  GameObject(const GameObject& other);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform& transform;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Set once Destroy has been called on it or an object above it.
  bool IsDestroying() const { return destroying_; }
  Scene* GetScene() const { return scene_; }

  /// Adds a component; its Awake and OnEnable run once the object is active and built.
  template <class T, class... A>
  T& AddComponent(A&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// The same into `out`, which is cleared first: a list kept by the caller allocates nothing
  /// once grown.
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  /// This object's and its descendants' components, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// The same into `out`, which is cleared first.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  bool CompareTag(std::string_view other) const { return tag == other; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component, Component* (*cloner)(const Component&),
              int executionOrder, const std::string& typeName);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  Transform& MakeTransform(const Transform* source);
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Scene* scene_ = nullptr;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  std::unique_ptr<T> component;
  {
    detail::ConstructingFor owner(*this);
    component = std::make_unique<T>(std::forward<A>(args)...);
  }
  T& result = *component;
  Component* (*cloner)(const Component&) = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) cloner = &detail::CloneAs<T>;
  Attach(std::move(component), cloner, detail::ExecutionOrderOf<T>(), engine::TypeName<T>());
  return result;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto* child : transform.Children()) {
    child->gameObject.CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  CollectInChildren(out, includeInactive, false);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform; t; t = t->Parent()) {
    if (auto* found = t->gameObject.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject.GetComponent<T>();
}

}  // namespace engine
