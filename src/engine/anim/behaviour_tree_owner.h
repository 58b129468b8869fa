// Runs a behaviour tree on an object: ticks its root once per frame, after Update, while it is
// started and not paused. BehaviourTreeManager, when present, freezes every tree while it is
// disabled (the tutorial does this to pause).
#pragma once

#include <memory>

#include "engine/anim/behaviour_tree.h"
#include "engine/anim/blackboard.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class BehaviourTreeOwner : public Component {
 public:
  BehaviourTreeOwner() = default;
  BehaviourTreeOwner(const BehaviourTreeOwner&) = delete;
  ~BehaviourTreeOwner() override;

  /// Once: the tree ends when its root does. Repeat: it starts again on the next frame.
  enum class Mode { Once, Repeat };
  Mode mode = Mode::Once;
  Blackboard blackboard;

  /// Stops the tree that ran before.
  void SetRoot(std::unique_ptr<BehaviourNode> root);
  BehaviourNode* Root() const { return root_.get(); }

  /// Starts from the root on the next tick; a paused tree goes on where it was.
  void StartBehaviour();
  /// Stops every running node (their OnStop runs).
  void StopBehaviour();
  void PauseBehaviour();
  void RestartBehaviour();
  bool IsRunning() const { return running_; }
  bool IsPaused() const { return paused_; }
  /// How the root ended last; Running while it has not.
  NodeStatus LastStatus() const { return lastStatus_; }

  /// The root has ended: true for success.
  Event<bool> onFinish;

  /// One tick of the tree; the world does this each frame.
  void Tick(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<BehaviourNode> root_;
  bool running_ = false;
  bool paused_ = false;
  NodeStatus lastStatus_ = NodeStatus::Running;
};

/// While it is disabled, no tree ticks.
class BehaviourTreeManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
