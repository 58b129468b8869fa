// The base of everything that lives on a GameObject. The world calls its hooks in a fixed order
// each frame (see World::Frame); a hook that a class does not override costs nothing after the
// first frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  /// The object this component sits on, and its transform; both outlive the component.
  GameObject& gameObject;
  Transform& transform;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  const std::string& Name() const;
  /// The class name, for the log.
  const std::string& TypeName() const { return *typeName_; }

  /// Runs the routine up to its first wait; it ends with this component's object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Defined in game_object.h.
  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { hooks_ &= ~kUpdate; }
  virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
  virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) { hooks_ &= ~kTriggerEnter; }
  virtual void OnTriggerStay(Collider& /*other*/) { hooks_ &= ~kTriggerStay; }
  virtual void OnTriggerExit(Collider& /*other*/) { hooks_ &= ~kTriggerExit; }

  enum Hook : std::uint32_t {
    kUpdate = 1,
    kFixedUpdate = 2,
    kLateUpdate = 4,
    kTriggerEnter = 8,
    kTriggerStay = 16,
    kTriggerExit = 32,
  };
  /// Whether the class may override `hook` (false once it is known not to).
  bool MayHandle(Hook hook) const { return (hooks_ & hook) != 0; }

 private:
  friend class GameObject;
  friend class World;

  std::uint32_t hooks_ = ~0u;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool destroying_ = false;
  int executionOrder_ = 0;
  std::uint64_t sequence_ = 0;
  const std::string* typeName_ = nullptr;
  Component* (*cloner_)(const Component&) = nullptr;
};

}  // namespace engine
