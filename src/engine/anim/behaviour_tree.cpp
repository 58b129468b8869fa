/*
 * Drives nodes through enter, tick and exit, and works out how composites and decorators turn
 * their children's results into their own. Tick calls OnEnter when the node is not yet running,
 * then OnTick, then OnExit once the result is final; parents reach their children through the same
 * Tick and Stop. Statuses travel up as return values, and an exception closes each node it passes
 * on its way to the owner. Adopt hands the owner pointer down the tree, and Agent and
 * GetBlackboard depend on it.
 */
#include "engine/anim/behaviour_tree.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/behaviour_task.h"
#include "engine/anim/behaviour_tree_owner.h"

namespace engine {

NodeStatus BehaviourNode::Tick(float deltaTime) {
  if (!running_) {
    running_ = true;
    elapsed_ = 0;
    OnEnter();
  } else {
    // Time is added from the second tick on: with ticks of 0.5 s, OnTick sees elapsed_ as 0, 0.5,
    // then 1.0.
    elapsed_ += deltaTime;
  }
  NodeStatus status = NodeStatus::Failure;
  try {
    status = OnTick(deltaTime);
  } catch (...) {
    // The node ends as a failure; the owner logs what went wrong.
    running_ = false;
    OnExit(false);
    throw;
  }
  // OnTick may have led to Stop being called on this very node, which has then exited already;
  // testing running_ again keeps OnExit to one call per entry.
  if (status != NodeStatus::Running && running_) {
    running_ = false;
    OnExit(false);
  }
  return status;
}

void BehaviourNode::Stop() {
  if (!running_) return;
  // Children stop before their parent, so OnExit runs from the leaves upwards.
  for (auto& child : children_) child->Stop();
  running_ = false;
  OnExit(true);
}

BehaviourNode& BehaviourNode::AddChild(std::unique_ptr<BehaviourNode> child) {
  if (!child) throw std::invalid_argument("a behaviour tree node cannot have an empty child");
  // While a tree is being built owner_ is null, and the child gets that; SetRoot later passes the
  // real owner down.
  child->Adopt(owner_);
  children_.push_back(std::move(child));
  return *children_.back();
}

void BehaviourNode::Adopt(BehaviourTreeOwner* owner) {
  owner_ = owner;
  for (auto& child : children_) child->Adopt(owner);
}

GameObject& BehaviourNode::Agent() const {
  if (!owner_) throw std::logic_error("the node is not in a behaviour tree");
  return owner_->gameObject;
}

Blackboard& BehaviourNode::GetBlackboard() const {
  if (!owner_) throw std::logic_error("the node is not in a behaviour tree");
  return owner_->blackboard;
}

void Parallel::OnEnter() {
  std::fill(results_.begin(), results_.end(), NodeStatus::Running);
}

NodeStatus Parallel::OnTick(float deltaTime) {
  int successes = 0;
  int failures = 0;
  for (std::size_t i = 0; i < Children().size(); ++i) {
    // A child that has ended keeps its result and is not ticked again until OnEnter resets
    // results_.
    if (results_[i] == NodeStatus::Running) results_[i] = Children()[i]->Tick(deltaTime);
    successes += results_[i] == NodeStatus::Success ? 1 : 0;
    failures += results_[i] == NodeStatus::Failure ? 1 : 0;
  }
  const int all = static_cast<int>(Children().size());
  const auto met = [all](ParallelPolicy policy, int count) {
    return policy == ParallelPolicy::RequireOne ? count > 0 : count == all;
  };
  NodeStatus result = NodeStatus::Running;
  // Failure is tested first, so it wins when one tick meets both policies. With RequireAll for
  // both and results of two successes and one failure, neither is met, but 2 + 1 == 3, so the last
  // branch fails the node.
  if (met(failure_, failures)) {
    result = NodeStatus::Failure;
  } else if (met(success_, successes)) {
    result = NodeStatus::Success;
  } else if (successes + failures == all) {
    result = NodeStatus::Failure;
  }
  if (result != NodeStatus::Running) {
    for (const auto& child : Children()) child->Stop();
  }
  return result;
}

Decorator::Decorator(std::unique_ptr<BehaviourNode> child) {
  AddChild(std::move(child));
}

NodeStatus Inverter::OnTick(float deltaTime) {
  switch (Child().Tick(deltaTime)) {
    case NodeStatus::Success:
      return NodeStatus::Failure;
    case NodeStatus::Failure:
      return NodeStatus::Success;
    default:
      return NodeStatus::Running;
  }
}

NodeStatus Repeater::OnTick(float deltaTime) {
  const NodeStatus status = Child().Tick(deltaTime);
  if (status == NodeStatus::Running) return status;
  if (status == NodeStatus::Failure && stopOnFailure_) return NodeStatus::Failure;
  ++done_;
  // With times_ = 3, done_ reaches 1, 2, 3 and the node reports Running, Running, Success. A
  // negative times_ fails the first test, so the child is run again each time.
  return times_ >= 0 && done_ >= times_ ? NodeStatus::Success : NodeStatus::Running;
}

NodeStatus RepeatUntil::OnTick(float deltaTime) {
  const NodeStatus status = Child().Tick(deltaTime);
  return status == until_ ? NodeStatus::Success : NodeStatus::Running;
}

NodeStatus Timeout::OnTick(float deltaTime) {
  const NodeStatus status = Child().Tick(deltaTime);
  // The child is ticked before the limit is checked, so one that ends on the very tick the time
  // runs out keeps its own result.
  if (status == NodeStatus::Running && ElapsedTime() >= seconds_) {
    Child().Stop();
    return NodeStatus::Failure;
  }
  return status;
}

void ActionTask::EndAction(bool success) {
  ended_ = success ? NodeStatus::Success : NodeStatus::Failure;
}

void ActionTask::OnEnter() {
  ended_.reset();
  interrupted_ = false;
  fresh_ = true;
}

NodeStatus ActionTask::OnTick(float) {
  // OnExecute runs on the first tick after entry only. If it leaves the task running, OnUpdate
  // follows within the same tick.
  if (std::exchange(fresh_, false)) {
    const NodeStatus status = OnExecute();
    if (ended_) return *ended_;
    if (status != NodeStatus::Running) return status;
  }
  if (ended_) return *ended_;
  const NodeStatus status = OnUpdate();
  // A result given through EndAction wins over the status that the callback returned.
  return ended_ ? *ended_ : status;
}

void ActionTask::OnExit(bool interrupted) {
  // Stored before the call, so that OnStop can already read it.
  interrupted_ = interrupted;
  OnStop();
}

}  // namespace engine
