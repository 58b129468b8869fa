// The nodes of a behaviour tree. A node is entered, ticked once per frame while it reports
// running, and exited when it reports success or failure or when its parent stops it. A tree
// belongs to one BehaviourTreeOwner, which ticks it (behaviour_tree_owner.h).
//
//   auto tree = std::make_unique<Sequence>(
//       std::make_unique<Greet>(), std::make_unique<WaitTask>(1.0f),
//       std::make_unique<UntilSuccess>(std::make_unique<Drill>()));
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Blackboard;
class BehaviourTreeOwner;
class GameObject;

enum class NodeStatus { Running, Success, Failure };

class BehaviourNode {
 public:
  BehaviourNode() = default;
  virtual ~BehaviourNode() = default;
  BehaviourNode(const BehaviourNode&) = delete;
  BehaviourNode& operator=(const BehaviourNode&) = delete;

  std::string name;

  /// Enters the node if it is not running, then ticks it once.
  NodeStatus Tick(float deltaTime);
  /// Stops a running node and everything running below it; exits with `interrupted`.
  void Stop();
  bool IsRunning() const { return running_; }
  /// Seconds since the node was entered (0 on its first tick).
  float ElapsedTime() const { return elapsed_; }
  const std::vector<std::unique_ptr<BehaviourNode>>& Children() const { return children_; }

  /// The owner of the tree; null until the tree has been given to one.
  BehaviourTreeOwner* Owner() const { return owner_; }
  /// The owner's object; throws outside a tree.
  GameObject& Agent() const;
  Blackboard& GetBlackboard() const;

 protected:
  virtual void OnEnter() {}
  virtual NodeStatus OnTick(float deltaTime) = 0;
  virtual void OnExit(bool /*interrupted*/) {}
  BehaviourNode& AddChild(std::unique_ptr<BehaviourNode> child);

 private:
  friend class BehaviourTreeOwner;
  void Adopt(BehaviourTreeOwner* owner);

  std::vector<std::unique_ptr<BehaviourNode>> children_;
  BehaviourTreeOwner* owner_ = nullptr;
  bool running_ = false;
  float elapsed_ = 0;
};

// Composites.

/// A composite that runs its children one at a time, from the first each time it is entered: it
/// goes on to the next while a child ends with `GoOn`, ends as the first child that does not, and
/// ends with `GoOn` when all have.
template <class Self, NodeStatus GoOn>
class InTurn : public BehaviourNode {
 public:
  template <class... C>
  explicit InTurn(std::unique_ptr<C>... children) {
    (AddChild(std::move(children)), ...);
  }
  Self& Add(std::unique_ptr<BehaviourNode> child) {
    AddChild(std::move(child));
    return static_cast<Self&>(*this);
  }

 protected:
  void OnEnter() override { current_ = 0; }
  NodeStatus OnTick(float deltaTime) override {
    while (current_ < Children().size()) {
      const NodeStatus status = Children()[current_]->Tick(deltaTime);
      if (status != GoOn) return status;
      ++current_;
    }
    return GoOn;
  }

 private:
  std::size_t current_ = 0;
};

/// Runs its children in order; fails at the first that fails, succeeds when all have.
class Sequence : public InTurn<Sequence, NodeStatus::Success> {
 public:
  using InTurn::InTurn;
};

/// Tries its children in order; succeeds at the first that succeeds, fails when all have.
class Selector : public InTurn<Selector, NodeStatus::Failure> {
 public:
  using InTurn::InTurn;
};

enum class ParallelPolicy { RequireOne, RequireAll };

/// Ticks all its children each frame. It succeeds or fails as its policies say, stopping the
/// children still running; when all have ended with neither policy met, it fails.
class Parallel : public BehaviourNode {
 public:
  template <class... C>
  explicit Parallel(ParallelPolicy success, ParallelPolicy failure, std::unique_ptr<C>... children)
      : success_(success), failure_(failure) {
    (Add(std::move(children)), ...);
  }
  Parallel& Add(std::unique_ptr<BehaviourNode> child) {
    AddChild(std::move(child));
    results_.push_back(NodeStatus::Running);
    return *this;
  }

 protected:
  void OnEnter() override;
  NodeStatus OnTick(float deltaTime) override;

 private:
  ParallelPolicy success_;
  ParallelPolicy failure_;
  std::vector<NodeStatus> results_;
};

// Decorators: one child each.

class Decorator : public BehaviourNode {
 public:
  explicit Decorator(std::unique_ptr<BehaviourNode> child);

 protected:
  BehaviourNode& Child() const { return *Children().front(); }
};

/// Success for failure and failure for success.
class Inverter : public Decorator {
 public:
  using Decorator::Decorator;

 protected:
  NodeStatus OnTick(float deltaTime) override;
};

/// Runs its child `times` times (-1: for ever), each run from the next frame on; succeeds after
/// the last. With `stopOnFailure` a failing run fails it at once.
class Repeater : public Decorator {
 public:
  explicit Repeater(std::unique_ptr<BehaviourNode> child, int times = -1,
                    bool stopOnFailure = false)
      : Decorator(std::move(child)), times_(times), stopOnFailure_(stopOnFailure) {}

 protected:
  void OnEnter() override { done_ = 0; }
  NodeStatus OnTick(float deltaTime) override;

 private:
  int times_;
  bool stopOnFailure_;
  int done_ = 0;
};

/// Runs its child again, from the next frame, until it ends with `until`; then succeeds.
class RepeatUntil : public Decorator {
 public:
  RepeatUntil(std::unique_ptr<BehaviourNode> child, NodeStatus until)
      : Decorator(std::move(child)), until_(until) {}

 protected:
  NodeStatus OnTick(float deltaTime) override;

 private:
  NodeStatus until_;
};

class UntilSuccess : public RepeatUntil {
 public:
  explicit UntilSuccess(std::unique_ptr<BehaviourNode> child)
      : RepeatUntil(std::move(child), NodeStatus::Success) {}
};

class UntilFailure : public RepeatUntil {
 public:
  explicit UntilFailure(std::unique_ptr<BehaviourNode> child)
      : RepeatUntil(std::move(child), NodeStatus::Failure) {}
};

/// Fails, stopping its child, once the child has run for `seconds` without ending.
class Timeout : public Decorator {
 public:
  Timeout(std::unique_ptr<BehaviourNode> child, float seconds)
      : Decorator(std::move(child)), seconds_(seconds) {}

 protected:
  NodeStatus OnTick(float deltaTime) override;

 private:
  float seconds_;
};

}  // namespace engine
