/*
 * Connects behaviour trees to the world's frame. An enabled owner is listed in a service, whose
 * Update system ticks the listed owners in turn; each passes the tick to its root, then records a
 * final result and raises onFinish. The managers share one frozen flag in that service, which
 * holds back the ticks but leaves the owners' own state as it was.
 */
#include "engine/anim/behaviour_tree_owner.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/world.h"
#include "platform/log/log.h"

namespace engine {

namespace {

/// Ticks the enabled owners in the order they were enabled.
class BehaviourTreeSystem final : public Service {
 public:
  explicit BehaviourTreeSystem(World& world) : world_(world) {
    system_ = world_.AddSystem(Phase::Update, 10, [this] { Tick(); });
  }
  ~BehaviourTreeSystem() override { world_.RemoveSystem(system_); }

  void Add(BehaviourTreeOwner& owner) { owners_.emplace_back(owner); }
  void Remove(BehaviourTreeOwner& owner) {
    for (auto& ref : owners_) {
      // The entry is nulled and not erased, because a task may disable an owner while Tick walks
      // the list by index. The next Tick erases it before ticking anything.
      if (ref == &owner) ref = nullptr;
    }
  }
  bool frozen = false;  // a manager is disabled

 private:
  void Tick() {
    // Done before the frozen test, so the list is tidied even while no tree ticks.
    std::erase_if(owners_, [](const Ref<BehaviourTreeOwner>& ref) { return !ref; });
    if (frozen) return;
    const auto dt = static_cast<float>(world_.time.deltaTime);
    // By index: a task may enable another tree, which joins at the end.
    for (std::size_t i = 0; i < owners_.size(); ++i) {
      if (auto* owner = owners_[i].Get()) owner->Tick(dt);
    }
  }

  World& world_;
  World::SystemId system_;
  std::vector<Ref<BehaviourTreeOwner>> owners_;
};

}  // namespace

BehaviourTreeOwner::~BehaviourTreeOwner() = default;

void BehaviourTreeOwner::SetRoot(std::unique_ptr<BehaviourNode> root) {
  // The old tree stops while its nodes still exist, so their OnExit can run. This also clears
  // running_, so the new tree waits for StartBehaviour.
  StopBehaviour();
  root_ = std::move(root);
  if (root_) root_->Adopt(this);
}

void BehaviourTreeOwner::StartBehaviour() {
  if (!root_) throw std::logic_error(Name() + " has no behaviour tree to start");
  running_ = true;
  paused_ = false;
  lastStatus_ = NodeStatus::Running;
}

void BehaviourTreeOwner::StopBehaviour() {
  running_ = false;
  paused_ = false;
  if (root_) root_->Stop();
}

void BehaviourTreeOwner::PauseBehaviour() {
  if (running_) paused_ = true;
}

void BehaviourTreeOwner::RestartBehaviour() {
  StopBehaviour();
  StartBehaviour();
}

void BehaviourTreeOwner::Tick(float deltaTime) {
  if (!running_ || paused_ || !root_) return;
  NodeStatus status;
  try {
    status = root_->Tick(deltaTime);
  } catch (...) {
    platform::Log::Exception(std::current_exception(), "the behaviour tree of " + Name());
    root_->Stop();
    status = NodeStatus::Failure;
  }
  if (status == NodeStatus::Running) return;
  lastStatus_ = status;
  // Cleared before onFinish, so a listener may call StartBehaviour and its effect lasts. In Repeat
  // mode running_ stays true, and the root, having exited, is entered afresh on the next tick.
  if (mode == Mode::Once) running_ = false;
  onFinish.Invoke(status == NodeStatus::Success);
}

void BehaviourTreeOwner::OnEnable() {
  World::Current().GetService<BehaviourTreeSystem>().Add(*this);
}

void BehaviourTreeOwner::OnDisable() {
  // Disabling only takes the owner off the list: its nodes stay entered and go on from there when
  // it is enabled again. Stopping them is left to OnDestroy.
  if (auto* system = World::Current().FindService<BehaviourTreeSystem>()) system->Remove(*this);
}

void BehaviourTreeOwner::OnDestroy() {
  StopBehaviour();
}

void BehaviourTreeManager::OnEnable() {
  World::Current().GetService<BehaviourTreeSystem>().frozen = false;
}

void BehaviourTreeManager::OnDisable() {
  World::Current().GetService<BehaviourTreeSystem>().frozen = true;
}

void BehaviourTreeManager::OnDestroy() {
  // A manager that is gone freezes nothing.
  World::Current().GetService<BehaviourTreeSystem>().frozen = false;
}

}  // namespace engine
