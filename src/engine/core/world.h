// The world owns every object, component and asset, runs the frame, and loads scenes. There is one
// world at a time; its end resets every Static, so another can follow in the same process.
//
// One frame, in order: scene loads finish; Start of new components; input and poses (Input
// systems); fixed steps (FixedUpdate, then FixedStep systems such as trigger contacts); Update,
// then Update systems (tweens); routines; Animation systems; LateUpdate; Draw systems; end-of-frame
// routines; EndOfFrame systems; destruction of what was destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

enum class Phase { Input, FixedStep, Update, Animation, Draw, EndOfFrame };

/// An engine module that lives as long as the world (physics, mixer, renderer, event system).
class Service {
 public:
  virtual ~Service() = default;
};

/// A template builds an object hierarchy below `parent` and returns its root.
using Template = std::function<GameObject&(Transform* parent)>;

class World {
 public:
  struct Config {
    Clock* clock = nullptr;  // required; outlives the world
    std::uint64_t seed = 1;
    double fixedDeltaTime = 1.0 / 72.0;
  };

  explicit World(Config config);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  FrameTime time;
  Random random;
  Clock& GetClock() const { return *clock_; }
  RoutineScheduler& Routines() { return routines_; }

  /// Runs one frame; its length is what the clock has moved since the last one.
  void Frame();
  bool InEndOfFrame() const { return inEndOfFrame_; }

  // Objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Takes effect at the end of the frame; until then the target still answers.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyAsset(Object& asset);
  /// Copies a hierarchy; refs inside it point into the copy.
  GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
  GameObject& Instantiate(const Template& build, Transform* parent = nullptr);

  /// Owns an asset (clip, texture, mesh) until DestroyAsset or the end of the world.
  template <class T>
  Ref<T> Own(std::unique_ptr<T> asset) {
    T* raw = asset.get();
    assets_.push_back(std::move(asset));
    return Ref<T>(raw);
  }
  /// The assets the world owns now, oldest first.
  const std::vector<std::unique_ptr<Object>>& Assets() const { return assets_; }

  /// The first active object with this name; a "/" path walks down from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  // Scenes.
  /// Builds the scene at the start of the next frame; null when no scene has that name.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  /// Builds the scene now.
  Scene* LoadScene(std::string_view name);
  void UnloadScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

  /// While one lives, new objects wait with Awake and OnEnable until the last one ends.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // Engine modules.
  template <class T>
  T& GetService();
  template <class T>
  T* FindService() const;
  using SystemId = int;
  /// Runs `fn` once per frame in `phase` (once per fixed step for FixedStep), lowest order first.
  SystemId AddSystem(Phase phase, int order, std::function<void()> fn);
  void RemoveSystem(SystemId id);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct System {
    SystemId id;
    Phase phase;
    int order;
    std::function<void()> fn;
  };
  struct HookList {
    std::vector<Component*> items;
    std::vector<Component*> added;
    bool iterating = false;
  };

  void OnAttached(Component& component);
  void ActivationChanged(GameObject& object);
  void RequestLifecycle(Component& component);
  void FlushLifecycle();
  void RunLifecycle(Component& component);
  void GoLive(Component& component);
  void GoDormant(Component& component);
  void Deactivate(GameObject& object);
  void MarkDestroying(GameObject& object);
  void RunStarts();
  void RunHook(Component::Hook hook);
  void RunSystems(Phase phase);
  void DestroyPending();
  void FreeObject(GameObject& object);
  void FinishLoads();
  Scene& BuildScene(const std::string& name, const SceneBuilder& builder);
  Scene* SceneForNewObject(Transform* parent) const;
  HookList& ListFor(Component::Hook hook);
  static bool RunsBefore(const Component* a, const Component* b);
  void CallSafely(Component& component, const char* hookName, void (Component::*hook)());

  Clock* clock_;
  double lastClockNow_ = 0;
  double fixedAccumulator_ = 0;
  bool inEndOfFrame_ = false;
  int buildDepth_ = 0;
  Scene* buildingScene_ = nullptr;
  std::uint64_t nextSequence_ = 1;
  int nextSceneHandle_ = 1;
  SystemId nextSystemId_ = 1;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Object>> assets_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
  std::vector<Ref<Component>> pendingLifecycle_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<Ref<Object>> pendingDestroyAssets_;
  HookList update_, fixedUpdate_, lateUpdate_;
  std::vector<System> systems_;
  std::vector<std::type_index> serviceOrder_;
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  RoutineScheduler routines_;
};

/// Shortcuts for the current world.
inline const FrameTime& Time() {
  return World::Current().time;
}
inline GameObject& CreateObject(std::string name, Transform* parent = nullptr) {
  return World::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(GameObject& object) {
  World::Current().Destroy(object);
}
inline void Destroy(Component& component) {
  World::Current().Destroy(component);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
    if (auto* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& object : objects_) {
    if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
    for (auto* found : object->GetComponents<T>()) out.push_back(found);
  }
  return out;
}

template <class T>
T& World::GetService() {
  static_assert(std::is_base_of_v<Service, T>);
  auto key = std::type_index(typeid(T));
  auto it = services_.find(key);
  if (it != services_.end()) return static_cast<T&>(*it->second);
  auto service = std::make_unique<T>(*this);
  T& result = *service;
  services_.emplace(key, std::move(service));
  serviceOrder_.push_back(key);
  return result;
}

template <class T>
T* World::FindService() const {
  auto it = services_.find(std::type_index(typeid(T)));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace engine
