/*
 * Turns elapsed time into a pose for each enabled animator. The system's tick calls Advance, which
 * moves the playing states' clocks, raises the clip events they pass, takes at most one
 * transition, then sums weighted clip samples into targets_ and writes them to the transforms
 * before the inverse-kinematics pass. current_ is the state playing and next_ the one being faded
 * to, with state -1 meaning none. Parameters, states and bindings are addressed by index, so a
 * controller needs all its parameters and states before it is handed to SetController.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/anim/two_bone_ik.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace engine {

namespace {

/// Advances every enabled animator once per frame, in the order they were enabled.
class AnimatorSystem final : public Service {
 public:
  explicit AnimatorSystem(World& world) : world_(world) {
    system_ = world_.AddSystem(Phase::Animation, 0, [this] { Tick(); });
  }
  ~AnimatorSystem() override { world_.RemoveSystem(system_); }

  void Add(Animator& animator) { animators_.emplace_back(animator); }
  // Blanks the entry instead of erasing it, because an animator can be disabled while Tick walks
  // the list by index. Erasing then would shift the next animator into the current slot, and it
  // would miss its frame.
  void Remove(Animator& animator) {
    for (auto& ref : animators_) {
      if (ref == &animator) ref = nullptr;
    }
    if (!ticking_) Compact();
  }

 private:
  void Tick() {
    ticking_ = true;
    // The size is read again on each round, so an animator enabled during the loop is appended and
    // still advances this frame. An index stays valid when that append reallocates the vector,
    // where an iterator would not.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
      Animator* animator = animators_[i].Get();
      if (!animator) continue;
      const float dt = static_cast<float>(animator->unscaledTime ? world_.time.unscaledDeltaTime
                                                                 : world_.time.deltaTime);
      // An exception costs this animator the rest of its step; those after it still advance.
      try {
        animator->Advance(dt);
      } catch (...) {
        platform::Log::Exception(std::current_exception(), "the animator of " + animator->Name());
      }
    }
    ticking_ = false;
    Compact();
  }
  void Compact() {
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
  }

  World& world_;
  World::SystemId system_;
  std::vector<Ref<Animator>> animators_;
  bool ticking_ = false;
};

bool IsRotation(ClipProperty property) {
  return property == ClipProperty::LocalEuler || property == ClipProperty::LocalRotation;
}

// The vector keeps w last while glm's four-number quaternion constructor takes w first, so the way
// back has to reorder the parts.
glm::vec4 AsVector(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

void Animator::OnEnable() {
  World::Current().GetService<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
  if (auto* system = World::Current().FindService<AnimatorSystem>()) system->Remove(*this);
}

// Drops everything that belonged to the old controller. Clearing bound_ makes the next Advance
// look up the parts again, and a controller without states leaves current_ at -1, on which Advance
// does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  current_ = {};
  next_ = {};
  bound_ = false;
  if (!controller_) return;
  // Filled in the controller's order, so that an index from FindParameter also finds the value
  // here.
  for (const auto& parameter : controller_->Parameters()) values_.push_back(parameter.defaultValue);
  if (!controller_->States().empty()) current_.state = controller_->DefaultState();
}

// Turns a name into an index into values_. The type has to match exactly because all types share
// one float array, where a mix-up would otherwise go unnoticed.
int Animator::Parameter(std::string_view name, ParameterType type) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    throw std::invalid_argument("the animator has no parameter \"" + std::string(name) + "\"");
  }
  if (controller_->Parameters()[index].type != type) {
    throw std::invalid_argument("the animator parameter \"" + std::string(name) +
                                "\" is of another type");
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  values_[Parameter(name, ParameterType::Trigger)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  values_[Parameter(name, ParameterType::Trigger)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  values_[Parameter(name, ParameterType::Bool)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  return values_[Parameter(name, ParameterType::Bool)] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  values_[Parameter(name, ParameterType::Float)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  return values_[Parameter(name, ParameterType::Float)];
}
void Animator::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 16777216; beyond that, neighbouring values can
  // merge.
  values_[Parameter(name, ParameterType::Int)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(values_[Parameter(name, ParameterType::Int)]);
}

// A state without a clip counts as one second long, so its normalised time equals its seconds and
// exit times still work on it.
float Animator::StateLength(int state) const {
  const AnimationClip* clip = controller_->States()[state].clip.Get();
  return clip ? clip->Length() : 1.0f;
}

void Animator::Play(std::string_view state, float normalisedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0)
    throw std::invalid_argument("the animator has no state \"" + std::string(state) + "\"");
  // Normalised time becomes seconds here: 0.25 of a 2 second clip starts at 0.5. The new Playing
  // is fresh, so an event exactly at that time is still raised.
  current_ = {index, normalisedTime * StateLength(index)};
  next_ = {};
}

void Animator::CrossFade(std::string_view state, float seconds, float normalisedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0)
    throw std::invalid_argument("the animator has no state \"" + std::string(state) + "\"");
  StartFade(index, seconds, normalisedTime);
}

// With no time to fade or nothing to fade from, this is a cut. Otherwise the source is whichever
// state dominates: interrupting a 0.4 second fade after 0.1 seconds (progress 0.25) keeps current_
// and drops the old target, while after 0.3 seconds the old target becomes current_.
void Animator::StartFade(int state, float seconds, float normalisedTime) {
  const Playing target{state, normalisedTime * StateLength(state)};
  if (seconds <= 0 || current_.state < 0) {
    current_ = target;
    next_ = {};
    return;
  }
  // A fade that interrupts a fade continues from the state that was being faded to.
  if (next_.state >= 0 && TransitionProgress() >= 0.5f) current_ = next_;
  // Only now may next_ and the fade clock be overwritten, as the choice of source above reads
  // both.
  next_ = target;
  fadeElapsed_ = 0;
  fadeDuration_ = seconds;
}

const std::string& Animator::CurrentStateName() const {
  // Static, so that the reference returned for "no state" outlives the call.
  static const std::string kNone;
  if (!controller_ || current_.state < 0) return kNone;
  return controller_->States()[current_.state].name;
}

const std::string& Animator::NextStateName() const {
  static const std::string kNone;
  if (!controller_ || next_.state < 0) return kNone;
  return controller_->States()[next_.state].name;
}

float Animator::NormalizedTime() const {
  if (!controller_ || current_.state < 0) return 0;
  // The time is not wrapped: 5 seconds into a looping 2 second clip gives 2.5.
  return current_.time / StateLength(current_.state);
}

float Animator::TransitionProgress() const {
  if (next_.state < 0 || fadeDuration_ <= 0) return 0;
  return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const float value = values_[condition.parameter];
  switch (condition.mode) {
    case ConditionMode::If:
      return value != 0;
    case ConditionMode::IfNot:
      return value == 0;
    case ConditionMode::Greater:
      return value > condition.threshold;
    case ConditionMode::Less:
      return value < condition.threshold;
    case ConditionMode::Equals:
      // An exact comparison, suited to whole numbers; a computed float may miss its threshold by a
      // rounding step.
      return value == condition.threshold;
    case ConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

// Picks the first transition that holds, in the order they were added, with those from any state
// ahead of the rest. Any-state transitions are tried even during a fade and can interrupt it.
const AnimatorTransition* Animator::FindTransition() const {
  const auto conditionsHold = [&](const AnimatorTransition& t) {
    // all_of is true for an empty list, so a transition without conditions passes.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
  };
  // During a fade the target counts as playing. Without this, a condition that stays true would
  // restart the fade to the same state on every frame.
  const int playing = next_.state >= 0 ? next_.state : current_.state;
  for (const auto& t : controller_->Transitions()) {
    if (t.from >= 0) continue;
    if (t.to == playing && !t.canTransitionToSelf) continue;
    if (conditionsHold(t)) return &t;
  }
  if (next_.state >= 0) return nullptr;  // a fade runs to its end
  for (const auto& t : controller_->Transitions()) {
    if (t.from != current_.state) continue;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
    if (conditionsHold(t)) return &t;
  }
  return nullptr;
}

// Resets the triggers this transition asked for, so that one SetTrigger causes one transition. A
// trigger that no taken transition names stays set and can fire in a later frame.
void Animator::Take(const AnimatorTransition& transition) {
  for (const auto& condition : transition.conditions) {
    if (controller_->Parameters()[condition.parameter].type == ParameterType::Trigger) {
      values_[condition.parameter] = 0;
    }
  }
  StartFade(transition.to, transition.duration, transition.offset);
}

// Resolves each clip binding to an entry of targets_. Bindings of different clips that move the
// same property of the same part share one entry, which is what lets a cross-fade mix them. Parts
// are looked up only here, so one added to the hierarchy later is not picked up until a controller
// is set again.
void Animator::Bind() {
  bound_ = true;
  targets_.clear();
  bindingTargets_.assign(controller_->States().size(), {});
  for (std::size_t s = 0; s < controller_->States().size(); ++s) {
    const AnimationClip* clip = controller_->States()[s].clip.Get();
    if (!clip) continue;
    for (const auto& binding : clip->Bindings()) {
      Transform* part = binding.path.empty() ? &transform : transform.Find(binding.path);
      if (!part) {
        platform::Log::Warning("{}: the clip \"{}\" moves \"{}\", which is not there", Name(),
                               clip->name, binding.path);
        // The placeholder keeps this list in step with the clip's bindings, which Sample walks by
        // the same index.
        bindingTargets_[s].push_back(-1);
        continue;
      }
      // Euler and quaternion bindings fold into one rotation target, so a clip using one can blend
      // with a clip using the other.
      const ClipProperty property =
          IsRotation(binding.property) ? ClipProperty::LocalRotation : binding.property;
      int index = -1;
      for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].transform == part && targets_[i].property == property) {
          index = static_cast<int>(i);
        }
      }
      if (index < 0) {
        targets_.push_back({Ref<Transform>(part), property});
        index = static_cast<int>(targets_.size()) - 1;
      }
      bindingTargets_[s].push_back(index);
    }
  }
}

// Adds one state's clip to the running sums, which Advance has zeroed beforehand. Nothing reaches
// the transforms until ApplyPose.
void Animator::Sample(const Playing& playing, float weight) {
  if (weight <= 0) return;
  const AnimationClip* clip = controller_->States()[playing.state].clip.Get();
  if (!clip) return;
  const float length = clip->Length();
  // A looping 2 second clip at 5 seconds is sampled at 1; one that does not loop holds its last
  // pose.
  const float t = clip->loop ? std::fmod(playing.time, length) : std::min(playing.time, length);
  const auto& bindings = clip->Bindings();
  const auto& indexes = bindingTargets_[playing.state];
  for (std::size_t j = 0; j < bindings.size() && j < indexes.size(); ++j) {
    if (indexes[j] < 0) continue;
    const ClipBinding& b = bindings[j];
    Target& target = targets_[indexes[j]];
    glm::vec4 value;
    switch (b.property) {
      case ClipProperty::LocalEuler:
        value = AsVector(Euler(b.x(t), b.y(t), b.z(t)));
        break;
      case ClipProperty::LocalRotation:
        // The four curves are interpolated separately, so between keys the result is not of unit
        // length.
        value = AsVector(glm::normalize(glm::quat(b.w(t), b.x(t), b.y(t), b.z(t))));
        break;
      default:
        value = {b.x(t), b.y(t), b.z(t), 0};
    }
    // q and -q are the same rotation, but summed with opposite signs they would cancel out. The
    // first sample meets a zero sum, gives a dot product of 0 and keeps its sign.
    if (target.property == ClipProperty::LocalRotation && glm::dot(target.sum, value) < 0) {
      value = -value;  // the same turn, on the side of what is summed so far
    }
    target.sum += value * weight;
    target.weight += weight;
  }
}

void Animator::ApplyPose() {
  for (auto& target : targets_) {
    Transform* part = target.transform.Get();
    if (!part || target.weight <= 0) continue;
    // Where the clips cover less than the whole weight, the part keeps some of its own pose.
    const float rest = std::max(0.0f, 1 - target.weight);
    // At least 1. At 0.3 of a fade into a clip that does not move this part, the weight is 0.7 and
    // rest is 0.3. If one clip binds the same target twice, the weight is 2 and dividing gives the
    // average.
    const float total = target.weight + rest;
    switch (target.property) {
      case ClipProperty::LocalPosition:
        part->SetLocalPosition((glm::vec3(target.sum) + part->LocalPosition() * rest) / total);
        break;
      case ClipProperty::LocalScale:
        part->SetLocalScale((glm::vec3(target.sum) + part->LocalScale() * rest) / total);
        break;
      default: {
        glm::vec4 own = AsVector(part->LocalRotation());
        if (glm::dot(own, target.sum) < 0) own = -own;
        // No division by total is needed, since normalising removes the scale.
        const glm::vec4 q = target.sum + own * rest;
        // Opposing rotations can sum to almost nothing, which has no direction to normalise; the
        // part then keeps its rotation.
        if (glm::length(q) > 1e-6f) {
          part->SetLocalRotation(glm::normalize(glm::quat(q.w, q.x, q.y, q.z)));
        }
      }
    }
  }
}

// Takes unwrapped times, so a step across the loop point needs no special case. A step that stands
// still or runs backwards raises nothing.
void Animator::RaiseEvents(Playing& playing, float from, float to) {
  // Events are due in (from, to]; on a state's first frame also at `from` itself.
  const bool fresh = std::exchange(playing.fresh, false);
  const AnimationClip* clip = controller_->States()[playing.state].clip.Get();
  if (!clip || clip->Events().empty() || to <= from) return;
  const auto due = [&](float at) { return (at > from || (fresh && at == from)) && at <= to; };
  const float length = clip->Length();
  for (const auto& event : clip->Events()) {
    if (!clip->loop) {
      if (due(event.time)) onAnimationEvent.Invoke(event);
      continue;
    }
    // Every pass of the loop over the event's time.
    float at = event.time + length * std::floor((from - event.time) / length);
    // The guard bounds the work when a step spans very many passes of a short clip.
    for (int guard = 0; at <= to && guard < 16; ++guard, at += length) {
      if (due(at)) onAnimationEvent.Invoke(event);
    }
  }
}

// The order matters: clocks and events first, then the state machine, then the pose, and last the
// limbs, which would be overwritten if they were moved before the pose.
void Animator::Advance(float seconds) {
  if (!controller_ || current_.state < 0) return;
  if (!bound_) Bind();
  const float dt = seconds * speed;
  const auto& states = controller_->States();

  const float before = current_.time;
  current_.time += dt * states[current_.state].speed;
  RaiseEvents(current_, before, current_.time);
  // Checked after the events of current_, whose handlers may have started or ended a fade.
  if (next_.state >= 0) {
    const float nextBefore = next_.time;
    next_.time += dt * states[next_.state].speed;
    RaiseEvents(next_, nextBefore, next_.time);
    // The fade follows the animator's speed but not the speed of either state.
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) {
      // The target carries on from the time it reached during the fade and does not start over.
      current_ = next_;
      next_ = {};
    }
  }
  // Comes after a finished fade is settled, so the state just reached can be left in this same
  // frame, and before sampling, so a cut shows its new state at once.
  if (const AnimatorTransition* transition = FindTransition()) Take(*transition);

  for (auto& target : targets_) {
    target.sum = glm::vec4(0);
    target.weight = 0;
  }
  const float progress = TransitionProgress();
  Sample(current_, next_.state >= 0 ? 1 - progress : 1);
  if (next_.state >= 0) Sample(next_, progress);
  ApplyPose();

  // Raised before RunIK so that goals set by the handlers take effect in this frame.
  onAnimatorIK.Invoke(0);
  RunIK();
}

void Animator::SetIKChain(IKGoal goal, Transform& upper, Transform& lower, Transform& end,
                          Transform* hint) {
  // The goal's enum value is the index, so limbs_ needs one slot for each goal.
  Limb& limb = limbs_[static_cast<int>(goal)];
  limb.upper = upper;
  limb.lower = lower;
  limb.end = end;
  limb.hint = hint;
}
void Animator::SetIKPosition(IKGoal goal, glm::vec3 position) {
  limbs_[static_cast<int>(goal)].position = position;
}
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
  limbs_[static_cast<int>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(IKGoal goal, glm::quat rotation) {
  limbs_[static_cast<int>(goal)].rotation = rotation;
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
  limbs_[static_cast<int>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetLookAtBone(Transform& head) {
  lookAtBone_ = head;
}
void Animator::SetLookAtPosition(glm::vec3 position) {
  lookAtPosition_ = position;
}
void Animator::SetLookAtWeight(float weight) {
  lookAtWeight_ = std::clamp(weight, 0.0f, 1.0f);
}

// Goals and weights are not reset afterwards; a limb keeps being pulled until its weight is set to
// 0. Chains with a missing part are passed over.
void Animator::RunIK() {
  for (const Limb& limb : limbs_) {
    Transform* upper = limb.upper.Get();
    Transform* lower = limb.lower.Get();
    Transform* end = limb.end.Get();
    if (!upper || !lower || !end) continue;
    if (limb.positionWeight <= 0 && limb.rotationWeight <= 0) continue;
    // Without a hint, the lower part's position in the clip's pose serves as one.
    const glm::vec3 hint = limb.hint ? limb.hint->Position() : lower->Position();
    ApplyTwoBoneIK(*upper, *lower, *end, limb.position, hint, limb.positionWeight, &limb.rotation,
                   limb.rotationWeight);
  }
  if (Transform* head = lookAtBone_.Get(); head && lookAtWeight_ > 0) {
    // The turn is multiplied from the left, so it applies in the space of Position and Forward,
    // not in the head's own axes. A weight of 0.5 goes halfway from the posed rotation.
    const glm::quat turn = RotationBetween(head->Forward(), lookAtPosition_ - head->Position());
    head->SetRotation(glm::slerp(head->Rotation(), turn * head->Rotation(), lookAtWeight_));
  }
}

}  // namespace engine
