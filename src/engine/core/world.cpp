/*
 * Owns the objects, scenes, assets and systems of the running program and drives them frame by
 * frame. New or reactivated components pass through a lifecycle queue that calls Awake and
 * OnEnable, then through a start queue, and only then receive the update hooks. Destruction is
 * deferred: Destroy runs OnDisable at once and marks its target, and DestroyPending calls
 * OnDestroy and frees it at the end of the frame. User hooks can re-enter nearly any of this, so
 * loops go by index, flags are set before calls and lists being walked are nulled in place.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/clone_map.h"
#include "engine/core/statics.h"
#include "platform/log/log.h"

namespace engine {
namespace {
// Set by the constructor once its checks have passed and cleared as the last step of the
// destructor's body.
World* current = nullptr;
}  // namespace

World::World(Config config) : random(config.seed), clock_(config.clock) {
  if (!clock_) throw std::invalid_argument("a world needs a clock");
  if (current) throw std::logic_error("only one world exists at a time");
  current = this;
  time.fixedDeltaTime = config.fixedDeltaTime;
  // Makes the first frame measure its delta from construction, not from the clock's zero.
  lastClockNow_ = clock_->Now();
  // A song's clip and the like go on frames of play; their list keeps its storage.
  pendingDestroyAssets_.reserve(64);
}

World::~World() {
  // Everything that is live goes dormant, then is destroyed, then the services end.
  std::vector<Ref<GameObject>> roots;
  for (auto& object : objects_) {
    if (!object->transform.Parent()) roots.emplace_back(object.get());
  }
  // Roots are held by Ref because OnDisable, run by Destroy, is user code that may destroy other
  // roots; the list of objects is not walked meanwhile.
  for (auto& root : roots) {
    if (auto* g = root.Get()) Destroy(*g);
  }
  DestroyPending();
  objects_.clear();
  assets_.clear();
  // Services end in the reverse of serviceOrder_, so a later one can still use an earlier one
  // while it shuts down.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  ResetStatics();
  // Cleared last, so hooks and service destructors above can still reach World::Current().
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world exists");
  return *current;
}

bool World::Exists() {
  return current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// The frame.

void World::Frame() {
  const double now = clock_->Now();
  // A clock that steps back counts as 0, and a long stall counts as at most maximumDeltaTime,
  // which also bounds the fixed steps to catch up on.
  double delta = std::clamp(now - lastClockNow_, 0.0, time.maximumDeltaTime);
  lastClockNow_ = now;
  ++time.frameCount;
  time.unscaledDeltaTime = delta;
  time.unscaledTime += delta;
  const double scaled = delta * time.timeScale;
  time.time += scaled;
  time.deltaTime = scaled;

  // Scenes requested earlier are built first, so their components get Start before this frame's
  // input and updates.
  FinishLoads();
  RunStarts();
  RunSystems(Phase::Input);

  // Catch up in fixed steps; the small tolerance keeps a frame of exactly one step from
  // rounding down to none.
  fixedAccumulator_ += scaled;
  const double step = time.fixedDeltaTime;
  // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 into the next frame.
  // The test on step keeps a zero step from looping forever.
  while (fixedAccumulator_ + 1e-7 >= step && step > 0) {
    fixedAccumulator_ -= step;
    time.fixedTime += step;
    time.inFixedStep = true;
    // Code in a fixed step sees the step as deltaTime; the frame's own value is put back after the
    // loop.
    time.deltaTime = step;
    RunHook(Component::kFixedUpdate);
    RunSystems(Phase::FixedStep);
    time.inFixedStep = false;
  }
  time.deltaTime = scaled;

  // A second pass, so that components which went live during input or the fixed steps are started
  // before Update.
  RunStarts();
  RunHook(Component::kUpdate);
  RunSystems(Phase::Update);
  routines_.Tick(time.frameCount, time.time, time.unscaledTime, false);
  RunSystems(Phase::Animation);
  RunHook(Component::kLateUpdate);
  RunSystems(Phase::Draw);
  inEndOfFrame_ = true;
  // The routines are ticked twice a frame; the last argument is true only for this pass after
  // drawing.
  routines_.Tick(time.frameCount, time.time, time.unscaledTime, true);
  inEndOfFrame_ = false;
  RunSystems(Phase::EndOfFrame);
  // Runs after every phase, so something destroyed during the frame is not freed under the hooks
  // and systems that follow.
  DestroyPending();
}

void World::RunStarts() {
  // Start may add components that start in turn; all of them run before the next pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // A component can be queued twice, by being disabled and enabled again before its Start. One
    // that is dormant now is dropped, and GoLive queues it again.
    if (!c || c->started_ || !c->live_) continue;
    // Set before the call, so a Start that throws is not tried again.
    c->started_ = true;
    CallSafely(*c, "Start", &Component::Start);
  }
  pendingStart_.clear();
}

World::HookList& World::ListFor(Component::Hook hook) {
  switch (hook) {
    case Component::kFixedUpdate:
      return fixedUpdate_;
    case Component::kLateUpdate:
      return lateUpdate_;
    default:
      return update_;
  }
}

void World::RunHook(Component::Hook hook) {
  auto& list = ListFor(hook);
  // Components that went live since the last run wait in added and join here, so items does not
  // grow while it is walked. Nulls go first because RunsBefore dereferences what it sorts.
  if (!list.added.empty()) {
    std::erase(list.items, nullptr);
    list.items.insert(list.items.end(), list.added.begin(), list.added.end());
    list.added.clear();
    std::sort(list.items.begin(), list.items.end(), RunsBefore);
  }
  const char* name = hook == Component::kFixedUpdate  ? "FixedUpdate"
                     : hook == Component::kLateUpdate ? "LateUpdate"
                                                      : "Update";
  void (Component::*method)() = hook == Component::kFixedUpdate  ? &Component::FixedUpdate
                                : hook == Component::kLateUpdate ? &Component::LateUpdate
                                                                 : &Component::Update;
  list.iterating = true;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    Component* c = list.items[i];
    // A null is a component that went dormant during this walk. One that is live but not yet
    // started waits for RunStarts.
    if (!c || !c->started_) continue;
    CallSafely(*c, name, method);
    if (!c->MayHandle(hook)) {
      // The class does not override this hook: it leaves the list for good.
      if (i < list.items.size() && list.items[i] == c) list.items[i] = nullptr;
    }
  }
  list.iterating = false;
  // Compacting waits until the walk is over, since erasing earlier would shift the indices.
  std::erase(list.items, nullptr);
}

// Stops an exception at the component that threw it: it is logged with the hook and type name, and
// the remaining components still run.
void World::CallSafely(Component& component, const char* hookName, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (...) {
    platform::Log::Exception(std::current_exception(),
                             fmt::format("{} of {}", hookName, component.TypeName()));
  }
}

namespace {
// The systems being run on this thread, innermost first, so that a system removed while it
// runs is not put back.
struct RunningSystem {
  const World* world;
  World::SystemId id;
  // Set by RemoveSystem and read after the call. The list entry cannot show the removal, as its
  // function is empty while it runs.
  bool removed;
  // Links nested runs through their stack frames.
  RunningSystem* outer;
};
thread_local RunningSystem* runningSystem = nullptr;

/// A list lent for one walk over a subtree and given back after it, so that switching objects
/// on and off (which nests when an OnDisable switches another) allocates only at first.
template <class T>
class SpareList {
 public:
  // Takes the list given back last, or starts with an empty one when none is spare.
  SpareList() {
    if (!Spares().empty()) {
      list_ = std::move(Spares().back());
      Spares().pop_back();
    }
  }
  ~SpareList() {
    // Clearing keeps the capacity, which is what makes the list worth reusing.
    list_.clear();
    Spares().push_back(std::move(list_));
  }
  SpareList(const SpareList&) = delete;
  SpareList& operator=(const SpareList&) = delete;
  std::vector<T>& operator*() { return list_; }

 private:
  static std::vector<std::vector<T>>& Spares() {
    // One pool for each thread and element type, so no lock is needed.
    thread_local std::vector<std::vector<T>> spares;
    return spares;
  }
  std::vector<T> list_;
};
}  // namespace

World::SystemId World::AddSystem(Phase phase, int order, std::function<void()> fn) {
  const SystemId id = nextSystemId_++;
  System system{id, phase, order, std::move(fn)};
  // upper_bound places a new system after those of equal phase and order, so ties run in the order
  // they were added.
  auto at = std::upper_bound(systems_.begin(), systems_.end(), system,
                             [](const System& a, const System& b) {
                               return std::tie(a.phase, a.order) < std::tie(b.phase, b.order);
                             });
  systems_.insert(at, std::move(system));
  return id;
}

void World::RemoveSystem(SystemId id) {
  for (RunningSystem* r = runningSystem; r; r = r->outer) {
    if (r->world == this && r->id == id) r->removed = true;
  }
  // Only empties the function. RunSystems erases the entry after its walk, so removing a system
  // from inside another does not shift the list.
  for (auto& s : systems_) {
    if (s.id == id) s.fn = nullptr;
  }
}

void World::RunSystems(Phase phase) {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].fn) continue;
    // The function is moved out for the call, not copied (a copy of a large one allocates
    // every frame), and put back unless the system was removed meanwhile. The list may grow
    // during the call, so its place is found again by id.
    RunningSystem running{this, systems_[i].id, false, runningSystem};
    runningSystem = &running;
    auto fn = std::move(systems_[i].fn);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    systems_[i].fn = nullptr;
    try {
      fn();
    } catch (...) {
      platform::Log::Exception(std::current_exception(), "an engine system");
    }
    runningSystem = running.outer;
    if (running.removed) continue;
    // If system 3 adds one that sorts before it, it now sits at 4. Moving i there puts the
    // function back in the right entry and keeps the loop from meeting the same system again.
    if (i >= systems_.size() || systems_[i].id != running.id) {
      for (std::size_t k = 0; k < systems_.size(); ++k) {
        if (systems_[k].id == running.id) i = k;
      }
    }
    if (i < systems_.size() && systems_[i].id == running.id) systems_[i].fn = std::move(fn);
  }
  std::erase_if(systems_, [](const System& s) { return !s.fn; });
}

// ---------------------------------------------------------------------------------------------
// Objects and their life cycle.

Scene* World::SceneForNewObject(Transform* parent) const {
  // A parent's scene wins, then the scene being built, then the newest one that is loaded and not
  // unloading. With none of these the object has no scene.
  if (parent) return parent->gameObject.scene_;
  if (buildingScene_) return buildingScene_;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if ((*it)->loaded_ && !(*it)->unloading_) return it->get();
  }
  return nullptr;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject& result = *object;
  result.scene_ = SceneForNewObject(parent);
  result.transform.sequence_ = nextSequence_++;
  objects_.push_back(std::move(object));
  // Links the transform directly instead of through SetParent, as there is no world position to
  // keep and the active state is worked out just below.
  if (parent) {
    result.transform.parent_ = parent;
    parent->children_.push_back(&result.transform);
    result.transform.MarkDirty();
  }
  result.activeInHierarchy_ =
      result.activeSelf_ && (!parent || parent->gameObject.activeInHierarchy_);
  return result;
}

void World::OnAttached(Component& component) {
  // Sequence numbers only grow, which lets RunsBefore order components of equal execution order by
  // age.
  component.sequence_ = nextSequence_++;
  RequestLifecycle(component);
}

void World::RequestLifecycle(Component& component) {
  pendingLifecycle_.push_back(Ref<Component>(component));
  // Inside a BuildScope the request waits, so Awake runs only when everything being built exists.
  if (buildDepth_ == 0) FlushLifecycle();
}

void World::FlushLifecycle() {
  // Awake or OnEnable may add or activate more; the queue is read until it is empty.
  for (std::size_t i = 0; i < pendingLifecycle_.size(); ++i) {
    if (Component* c = pendingLifecycle_[i].Get()) RunLifecycle(*c);
  }
  pendingLifecycle_.clear();
}

void World::RunLifecycle(Component& c) {
  // A component on an inactive object gets no Awake yet; ActivationChanged queues it again when
  // the object becomes active.
  if (c.destroying_ || !c.gameObject.activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    CallSafely(c, "Awake", &Component::Awake);
  }
  // Every condition is tested after Awake, which may have disabled, deactivated or destroyed the
  // component.
  if (c.enabled_ && !c.live_ && c.gameObject.activeInHierarchy_ && !c.destroying_) GoLive(c);
}

void World::GoLive(Component& c) {
  // Set before OnEnable, because GoDormant ignores a component that is not live and OnEnable could
  // not disable its own.
  c.live_ = true;
  CallSafely(c, "OnEnable", &Component::OnEnable);
  if (!c.live_) return;  // OnEnable disabled it again
  for (auto hook : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate}) {
    if (c.MayHandle(hook)) ListFor(hook).added.push_back(&c);
  }
  // Start runs once in a component's life, so enabling it again later does not queue it.
  if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
}

void World::GoDormant(Component& c) {
  if (!c.live_) return;
  // Cleared before OnDisable, so a nested call returns at once.
  c.live_ = false;
  for (auto* list : {&update_, &fixedUpdate_, &lateUpdate_}) {
    // Entries are nulled, not erased, because RunHook may be walking this list by index. Nothing
    // walks added while hooks run, so it can shrink directly.
    std::replace(list->items.begin(), list->items.end(), &c, static_cast<Component*>(nullptr));
    std::erase(list->added, &c);
  }
  CallSafely(c, "OnDisable", &Component::OnDisable);
}

void World::ActivationChanged(GameObject& object) {
  const Transform* parent = object.transform.parent_;
  if (parent) object.scene_ = parent->gameObject.scene_;
  // An object is active only if its own switch is on, it is not being destroyed and its parent, if
  // it has one, is active too.
  const bool nowActive = object.activeSelf_ && !object.destroying_ &&
                         (!parent || parent->gameObject.activeInHierarchy_);
  if (nowActive == object.activeInHierarchy_) return;
  if (!nowActive) {
    Deactivate(object);
    return;
  }
  // Activate the subtree top-down, queueing each component's Awake and OnEnable in order.
  SpareList<GameObject*> stackList, orderList;
  auto& stack = *stackList;
  auto& order = *orderList;
  stack.push_back(&object);
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // A child switched off by itself keeps its whole subtree inactive.
    if (!g->activeSelf_ || g->destroying_) continue;
    g->activeInHierarchy_ = true;
    order.push_back(g);
    const auto& children = g->transform.children_;
    // Pushed in reverse, so the first child is popped, and so handled, first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(&(*it)->gameObject);
  }
  // Queued only after all flags are set, so an Awake sees the whole subtree active.
  for (GameObject* g : order) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      pendingLifecycle_.push_back(Ref<Component>(g->components_[i].get()));
    }
  }
  if (buildDepth_ == 0) FlushLifecycle();
}

void World::Deactivate(GameObject& object) {
  if (!object.activeInHierarchy_) return;
  // Set before any hook runs, so a nested Deactivate of this object does nothing. activeSelf_ is
  // left alone, which lets children come back with their parent.
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Done for components that are not live too, since they may still own routines.
    routines_.StopAll(c);
    if (c.live_) GoDormant(c);
  }
  // A copy: a component's OnDisable may change the children.
  SpareList<Transform*> childList;
  auto& children = *childList;
  children.assign(object.transform.children_.begin(), object.transform.children_.end());
  for (auto* child : children) Deactivate(child->gameObject);
}

void World::Destroy(GameObject& object) {
  if (object.destroying_) return;
  // OnDisable runs now, throughout the subtree, before anything is marked; the memory is released
  // later by DestroyPending.
  Deactivate(object);
  MarkDestroying(object);
  pendingDestroyObjects_.push_back(Ref<GameObject>(object));
}

void World::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  for (auto& c : object.components_) c->destroying_ = true;
  // Marking the descendants makes a later Destroy of one of them a no-op and stops RunLifecycle
  // from bringing it to life.
  for (auto* child : object.transform.children_) MarkDestroying(child->gameObject);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  if (&component == &component.gameObject.transform) {
    platform::Log::Error("A transform cannot be destroyed alone; destroy its object instead");
    return;
  }
  routines_.StopAll(component);
  if (component.live_) GoDormant(component);
  component.destroying_ = true;
  pendingDestroyComponents_.push_back(Ref<Component>(component));
}

void World::DestroyAsset(Object& asset) {
  pendingDestroyAssets_.push_back(Ref<Object>(asset));
}

void World::DestroyPending() {
  // OnDestroy may destroy more; everything destroyed before the end of this pass goes now.
  while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
    // Taken out of the member first, so an OnDestroy can queue more without disturbing this walk;
    // the outer loop picks those up.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      // A component that never had Awake gets no OnDestroy either.
      if (c->awoken_) CallSafely(*c, "OnDestroy", &Component::OnDestroy);
      auto& list = c->gameObject.components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& ref : objects) {
      if (GameObject* g = ref.Get()) FreeObject(*g);
    }
  }
  // An asset that destroys another as it goes adds it to the list, which this pass takes too.
  for (std::size_t i = 0; i < pendingDestroyAssets_.size(); ++i) {
    Object* a = pendingDestroyAssets_[i].Get();
    if (!a) continue;
    std::erase_if(assets_, [a](const auto& p) { return p.get() == a; });
  }
  pendingDestroyAssets_.clear();
  // Scenes marked by UnloadScene go last, after the objects that point at them through scene_.
  std::erase_if(scenes_, [](const auto& s) { return s->unloading_; });
}

void World::FreeObject(GameObject& object) {
  // Depth first: children end before their parent, each object's components in order.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    order.push_back(g);
    for (auto* child : g->transform.children_) stack.push_back(&child->gameObject);
  }
  // The list holds each parent before its descendants, so reading it backwards ends the children
  // first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (c->awoken_) CallSafely(*c, "OnDestroy", &Component::OnDestroy);
    }
  }
  // Only the top object has a parent that survives and must forget it.
  object.transform.Detach();
  // All links inside the subtree are cut before the first object is freed, so none is left
  // pointing at freed memory.
  for (GameObject* g : order) {
    g->transform.children_.clear();
    g->transform.parent_ = nullptr;
  }
  for (GameObject* g : order) {
    std::erase_if(objects_, [g](const auto& p) { return p.get() == g; });
  }
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // Scopes nest: only the outermost one releases the queued Awake and OnEnable calls.
  if (--world_.buildDepth_ == 0) world_.FlushLifecycle();
}

GameObject& World::Instantiate(const Template& build, Transform* parent) {
  // The scope closes after build has returned, so the object is awake when the caller receives it,
  // unless an outer scope is open.
  BuildScope scope(*this);
  return build(parent);
}

GameObject& World::Instantiate(const GameObject& source, Transform* parent) {
  // Gather the hierarchy and reserve a slot for the copy of every object and component, so that
  // refs between them can be pointed at the copies while they are made.
  std::vector<const GameObject*> sources;
  std::vector<const GameObject*> stack{&source};
  // Lists every object before its children and siblings in order. copies uses the same order, so
  // one index names a source and its copy.
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    sources.push_back(g);
    const auto& children = g->transform.children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(&(*it)->gameObject);
  }
  // Holds back Awake and OnEnable until the copies have their components, hierarchy and scene.
  BuildScope scope(*this);
  std::vector<GameObject*> copies;
  {
    CloneMap map;
    for (const GameObject* g : sources) {
      map.Add(*g);
      for (const auto& c : g->components_) map.Add(*c);
    }
    // All objects are copied before any component is, so the second loop finds every owner in
    // place.
    for (const GameObject* g : sources) {
      auto copy = std::make_unique<GameObject>(*g);
      copy->transform.sequence_ = nextSequence_++;
      copies.push_back(copy.get());
      objects_.push_back(std::move(copy));
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const GameObject& from = *sources[i];
      GameObject& to = *copies[i];
      for (std::size_t k = 1; k < from.components_.size(); ++k) {
        const Component& c = *from.components_[k];
        if (c.destroying_) continue;
        if (!c.cloner_) {
          platform::Log::Error("{} on {} cannot be copied; the clone goes without it", c.TypeName(),
                               from.name);
          continue;
        }
        detail::ConstructingFor owner(to);
        std::unique_ptr<Component> made(c.cloner_(c));
        // These fields are carried over by hand. Without its cloner_ the copy could not be copied
        // in its turn; the sequence number is new, so the copy runs after its source when their
        // execution orders are equal.
        made->cloner_ = c.cloner_;
        made->executionOrder_ = c.executionOrder_;
        made->typeName_ = c.typeName_;
        made->sequence_ = nextSequence_++;
        to.components_.push_back(std::move(made));
      }
    }
  }
  // Rebuild the hierarchy among the copies.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    for (auto* child : sources[i]->transform.children_) {
      // A position in sources is also the position in copies, so this finds the copy of the child.
      auto at = std::find(sources.begin(), sources.end(), &child->gameObject) - sources.begin();
      GameObject& childCopy = *copies[at];
      childCopy.transform.parent_ = &copies[i]->transform;
      copies[i]->transform.children_.push_back(&childCopy.transform);
    }
  }
  GameObject& root = *copies.front();
  root.transform.parent_ = parent;
  if (parent) parent->children_.push_back(&root.transform);
  Scene* scene = SceneForNewObject(parent);
  for (GameObject* g : copies) {
    g->scene_ = scene;
    g->transform.MarkDirty();
  }
  root.activeInHierarchy_ = false;
  // Starting from inactive makes ActivationChanged see a change for a root that should be active,
  // and so queue the components of its subtree.
  for (GameObject* g : copies) g->activeInHierarchy_ = false;
  ActivationChanged(root);
  return root;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // For "A/B/C", active roots named "A" are tried and "B/C" goes to Transform::Find. An inactive
    // match does not end the search; the next root is tried.
    const auto head = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
      if (object->transform.parent_ || object->name != head || !object->activeInHierarchy_)
        continue;
      if (auto* t = object->transform.Find(nameOrPath.substr(slash + 1))) {
        if (t->gameObject.activeInHierarchy_) return &t->gameObject;
      }
    }
    return nullptr;
  }
  // A plain name matches at any depth, not only among roots; the first match in objects_ wins.
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroying_ && object->name == nameOrPath) {
      return object.get();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes.

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  // Rejecting unknown names here lets FinishLoads dereference its lookup without a check.
  if (!SceneRegistry::Find(name)) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->name = std::string(name);
  pendingLoads_.push_back(load);
  return load;
}

Scene* World::LoadScene(std::string_view name) {
  const SceneBuilder* builder = SceneRegistry::Find(name);
  if (!builder) return nullptr;
  return &BuildScene(std::string(name), *builder);
}

void World::FinishLoads() {
  // Taken out first, so a load requested while a scene is being built waits for the next frame.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& load : loads) {
    load->scene = &BuildScene(load->name, *SceneRegistry::Find(load->name));
    load->isDone = true;
  }
}

Scene& World::BuildScene(const std::string& name, const SceneBuilder& builder) {
  scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
  Scene& scene = *scenes_.back();
  {
    BuildScope scope(*this);
    // The previous value is kept because a builder may itself load a scene; later objects then go
    // to the outer scene again.
    Scene* previous = std::exchange(buildingScene_, &scene);
    try {
      builder(scene);
    } catch (...) {
      // A builder that throws leaves what it had already made in place, and the scene still counts
      // as loaded.
      platform::Log::Exception(std::current_exception(), "building the scene " + name);
    }
    buildingScene_ = previous;
    // Set before the scope closes, so the Awake calls released there see the scene as loaded.
    scene.loaded_ = true;
  }
  return scene;
}

void World::UnloadScene(Scene& scene) {
  if (scene.unloading_) return;
  for (GameObject* root : scene.RootObjects()) Destroy(*root);
  // FindScene skips the scene from here on, and DestroyPending frees it.
  scene.unloading_ = true;
  scene.loaded_ = false;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name_ == name && !scene->unloading_) return scene.get();
  }
  return nullptr;
}

bool World::RunsBefore(const Component* a, const Component* b) {
  if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
  // Sequence numbers differ between components, so no two tie and std::sort, which is not stable,
  // still gives a fixed order.
  return a->sequence_ < b->sequence_;
}

}  // namespace engine
