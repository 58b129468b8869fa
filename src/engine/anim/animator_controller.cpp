/*
 * Builds the state machine by resolving each name to an index as soon as it is given, so a
 * misspelt name throws during setup and not while animating. Parameters and states therefore have
 * to be added before the transitions that name them. Nothing is ever removed, which keeps the
 * indices valid, and the order in which transitions are added is their priority.
 */
#include "engine/anim/animator_controller.h"

#include <stdexcept>

namespace engine {

// Conditions add up: all have to hold. The parameter's type is not checked here, so If on a number
// means "not 0".
AnimatorTransition& AnimatorTransition::Add(std::string_view parameter, ConditionMode mode,
                                            float threshold) {
  const int index = owner_->FindParameter(parameter);
  if (index < 0) {
    throw std::invalid_argument("no animator parameter named \"" + std::string(parameter) + "\"");
  }
  conditions.push_back({index, mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::If(std::string_view trigger) {
  return Add(trigger, ConditionMode::If, 0);
}
AnimatorTransition& AnimatorTransition::IfNot(std::string_view boolean) {
  return Add(boolean, ConditionMode::IfNot, 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string_view parameter, float threshold) {
  return Add(parameter, ConditionMode::Greater, threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string_view parameter, float threshold) {
  return Add(parameter, ConditionMode::Less, threshold);
}
AnimatorTransition& AnimatorTransition::Equals(std::string_view parameter, float value) {
  return Add(parameter, ConditionMode::Equals, value);
}
// May exceed 1, since normalised time runs on through loops: 2.5 on a looping 2 second clip waits
// 5 seconds.
AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
  hasExitTime = true;
  exitTime = normalised;
  return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  // Written as a negation so that NaN is refused too. 0 makes a cut.
  if (!(seconds >= 0)) throw std::invalid_argument("a cross-fade lasts 0 seconds or more");
  duration = seconds;
  return *this;
}
// A share of the target's length: 0.5 into a 2 second clip starts it at 1 second.
AnimatorTransition& AnimatorTransition::Offset(float normalised) {
  offset = normalised;
  return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

int AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
  // Unique names let the lookup stop at its first match.
  if (FindParameter(name) >= 0) {
    throw std::invalid_argument("the animator parameter \"" + name + "\" exists already");
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(std::string name, Ref<AnimationClip> clip, float speed) {
  if (FindState(name) >= 0) {
    throw std::invalid_argument("the animator state \"" + name + "\" exists already");
  }
  states_.push_back({std::move(name), clip, speed});
  // The first state gets index 0, which is what defaultState_ starts as.
  return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0)
    throw std::invalid_argument("no animator state named \"" + std::string(name) + "\"");
  return index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  // Both names are resolved before the transition is appended, so an unknown one leaves no
  // half-made entry behind.
  const int source = RequireState(from);
  const int target = RequireState(to);
  AnimatorTransition& t = transitions_.emplace_back();
  t.owner_ = this;
  t.from = source;
  t.to = target;
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  const int target = RequireState(to);
  AnimatorTransition& t = transitions_.emplace_back();
  t.owner_ = this;
  // `from` keeps its -1, which marks the transition as leaving any state.
  t.to = target;
  return t;
}

void AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = RequireState(name);
}

// A linear search, repeated each time an animator's parameter is set or read by name.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
