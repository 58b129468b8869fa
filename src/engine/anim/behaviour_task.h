// The leaves of a behaviour tree that the game writes: actions that run over frames, and
// conditions that answer at once. An action that waits for a sound to end:
//
//   class Say : public ActionTask {
//     NodeStatus OnExecute() override { voice->Play(); return NodeStatus::Running; }
//     NodeStatus OnUpdate() override {
//       return voice->IsPlaying() ? NodeStatus::Running : NodeStatus::Success;
//     }
//   };
#pragma once

#include <functional>
#include <optional>

#include "engine/anim/behaviour_tree.h"

namespace engine {

class ActionTask : public BehaviourNode {
 protected:
  /// Once, when the action starts. Running goes on to OnUpdate in the same tick.
  virtual NodeStatus OnExecute() { return NodeStatus::Running; }
  /// Each tick while the action runs, from the tick it starts in.
  virtual NodeStatus OnUpdate() { return NodeStatus::Running; }
  /// When the action ends, finished or stopped from outside (see Interrupted).
  virtual void OnStop() {}

  /// Ends the action with success or failure, also from a callback between ticks; the result
  /// is reported on the current or next tick, and OnUpdate is not called again.
  void EndAction(bool success);
  /// Within OnStop: the action was stopped before it ended.
  bool Interrupted() const { return interrupted_; }

 private:
  void OnEnter() final;
  NodeStatus OnTick(float deltaTime) final;
  void OnExit(bool interrupted) final;

  std::optional<NodeStatus> ended_;
  bool fresh_ = false;
  bool interrupted_ = false;
};

/// Success when the condition holds, failure when not, within one tick.
class ConditionTask : public BehaviourNode {
 protected:
  virtual bool OnCheck() = 0;

 private:
  NodeStatus OnTick(float) final { return OnCheck() ? NodeStatus::Success : NodeStatus::Failure; }
};

/// A condition from a function.
class Condition : public ConditionTask {
 public:
  explicit Condition(std::function<bool()> check) : check_(std::move(check)) {}

 protected:
  bool OnCheck() override { return check_ && check_(); }

 private:
  std::function<bool()> check_;
};

/// Runs for `seconds` of the tree's time, then succeeds.
class WaitTask : public ActionTask {
 public:
  explicit WaitTask(float seconds) : seconds(seconds) {}
  float seconds;

 protected:
  NodeStatus OnUpdate() override {
    return ElapsedTime() >= seconds ? NodeStatus::Success : NodeStatus::Running;
  }
};

}  // namespace engine
