// The state machine an Animator runs, made in code: parameters, states that play clips, and
// transitions between them on conditions, after an exit time, with a cross-fade.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddParameter("Left-Jab", ParameterType::Trigger);
//   controller->AddState("Idle", idle);
//   controller->AddState("Jab", jab);
//   controller->AddAnyStateTransition("Jab").If("Left-Jab").Duration(0.1f);
//   controller->AddTransition("Jab", "Idle").ExitTime(0.9f).Duration(0.2f);
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // none: the state holds the pose
  float speed = 1;
};

class AnimatorController;

/// Taken when all its conditions hold and, with an exit time, once the source state's
/// normalised time has reached it. One with neither is taken at once.
struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  float duration = 0;  // seconds of cross-fade
  float offset = 0;    // normalised time the target starts at
  /// For any-state transitions: also when the target is already playing.
  bool canTransitionToSelf = false;

  // Building; each names a parameter of the controller.
  AnimatorTransition& If(std::string_view trigger);
  AnimatorTransition& IfNot(std::string_view boolean);
  AnimatorTransition& Greater(std::string_view parameter, float threshold);
  AnimatorTransition& Less(std::string_view parameter, float threshold);
  AnimatorTransition& Equals(std::string_view parameter, float value);
  AnimatorTransition& ExitTime(float normalised);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& Offset(float normalised);
  AnimatorTransition& ToSelf(bool allowed = true);

 private:
  friend class AnimatorController;
  AnimatorTransition& Add(std::string_view parameter, ConditionMode mode, float threshold);
  const AnimatorController* owner_ = nullptr;
};

class AnimatorController {
 public:
  AnimatorController() = default;
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  int AddParameter(std::string name, ParameterType type, float defaultValue = 0);
  /// The first state added is the default one, unless SetDefaultState says otherwise.
  int AddState(std::string name, Ref<AnimationClip> clip = {}, float speed = 1);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);
  void SetDefaultState(std::string_view name);

  /// -1 when there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  /// Stable: transitions are held by reference while being built.
  const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }

 private:
  int RequireState(std::string_view name) const;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
  int defaultState_ = 0;
};

}  // namespace engine
