/*
 * Makes the demonstrating figure answer cues, with the animator's IK callback as its engine. Each
 * OnAnimatorIK pass takes a cue from targetList through GetNextTarget when currentTarget is empty,
 * starts the matching animation, and lets Reach steer a hand goal and its weight. A reach ends
 * when AvatarHand reports a contact through HandHit, or when the cue gets behind the figure; the
 * weights then decay and the next pass takes another cue. Squats and dodges are held poses
 * instead, and SquatHit ends them. Start has to run first, because it finds the hand goals and
 * registers the IK listener.
 */
#include "session/tutorial/avatar_controller.h"

#include <algorithm>

#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/cues/move_cue_kinds.h"
#include "services/localisation/localisation_manager.h"
#include "session/counters/calories.h"
#include "session/tutorial/avatar_anchor.h"

namespace Zentri::TutorialSystem {

using CueType = Kordo::MoveCueControllerBase::MoveType;

namespace {

const char* HandName(AvatarHandSide hand) {
  switch (hand) {
    case AvatarHandSide::Left:
      return "Left";
    case AvatarHandSide::Right:
      return "Right";
    case AvatarHandSide::None:
      return "None";
    case AvatarHandSide::Both:
      return "Both";
  }
  // Reached only by a value that no case names, which the cast from cue->hand in GetNextTarget
  // does not rule out.
  return "None";
}

const char* MoveName(CueType type) {
  switch (type) {
    case CueType::Idle:
      return "Idle";
    case CueType::Jab:
      return "Jab";
    case CueType::Hook:
      return "Hook";
    case CueType::Uppercut:
      return "Uppercut";
    case CueType::Squat:
      return "Squat";
    case CueType::Dodge:
      return "Dodge";
    case CueType::Block:
      return "Block";
    case CueType::Jump:
      return "Jump";
  }
  return "Idle";
}

/// Sets a trigger, or turns on a bool of that name (the held moves: squat and dodge).
void Raise(engine::Animator& animator, const std::string& name) {
  // An animator without a controller, or a controller that lacks the parameter, is left alone, so
  // a move without an animation passes silently.
  const auto* controller = animator.Controller();
  const int index = controller ? controller->FindParameter(name) : -1;
  if (index < 0) return;
  // A bool stays on after this call, unlike a trigger, until SquatHit turns it off.
  if (controller->Parameters()[static_cast<std::size_t>(index)].type ==
      engine::ParameterType::Bool) {
    animator.SetBool(name, true);
  } else {
    animator.SetTrigger(name);
  }
}

void SetBoolIfAny(engine::Animator& animator, const std::string& name, bool value) {
  const auto* controller = animator.Controller();
  if (controller && controller->FindParameter(name) >= 0) animator.SetBool(name, value);
}

void SetFloatIfAny(engine::Animator& animator, const std::string& name, float value) {
  const auto* controller = animator.Controller();
  if (controller && controller->FindParameter(name) >= 0) animator.SetFloat(name, value);
}

}  // namespace

// The result has to match a parameter name in the animator controller letter for letter. Raise
// ignores unknown names, so a changed spelling in HandName or MoveName would stop the animation
// without any message. SquatHit also spells out "None-Squat" and "None-Dodge" by hand.
std::string AnimationTrigger(AvatarHandSide hand, CueType type) {
  return std::string(HandName(hand)) + "-" + MoveName(type);
}

// With the goal plane at z = 2, a cue at 3 or farther gives 0, one at 2.25 gives 0.75, and one at
// 1.5 gives 1.
float ReachWeight(float targetZ, float goalZ) {
  if (targetZ < goalZ) return 1;
  return 1 - std::clamp(targetZ - goalZ, 0.0f, 1.0f);
}

// A full weight of 1 is gone after 0.25 s: a step of 0.1 s takes it to 0.6. The lower bound keeps
// a long frame from pushing it below 0.
float Decay(float weight, float deltaTime) {
  return weight > 0 ? std::max(0.0f, weight - 4 * deltaTime) : weight;
}

void AvatarController::Start() {
  if (!headAudioSource) {
    if (auto* source = gameObject.GetComponentInChildren<engine::AudioSource>(true)) {
      headAudioSource = *source;
    }
  }
  if (!animator) {
    if (auto* found = gameObject.GetComponentInChildren<engine::Animator>(true)) animator = *found;
  }
  // The hand goals are looked up among the grandparent's children, so the figure has to sit two
  // levels below the object that holds "LeftTarget" and "RightTarget". A match replaces a goal
  // that was already assigned, whereas the audio source and animator above are searched for only
  // when unset.
  const auto* parent = transform.Parent();
  const auto* grandparent = parent ? parent->Parent() : nullptr;
  if (grandparent) {
    for (int i = 0; i < grandparent->ChildCount(); ++i) {
      auto& child = grandparent->Child(i).gameObject;
      if (child.name == "LeftTarget") leftTarget = child;
      if (child.name == "RightTarget") rightTarget = child;
    }
  }
  if (auto* value = Global::Get<StanceValue>()) stance = *value;
  // The listener is the only thing that runs OnAnimatorIK. If no animator is found by now, nothing
  // in this class takes cues off the queue.
  if (auto* a = animator.Get()) {
    SetBoolIfAny(*a, "rightFoot", false);
    ikListener_ = a->onAnimatorIK.Add(*this, &AvatarController::OnAnimatorIK);
  }
}

void AvatarController::OnDestroy() {
  // The animator can outlive this component, so the callback must not stay registered on it. Id 0
  // means not registered, which makes a second call harmless.
  if (auto* a = animator.Get(); a && ikListener_) a->onAnimatorIK.Remove(ikListener_);
  ikListener_ = 0;
}

// Keeps the figure near its parent's origin. Height is zeroed every frame, while x and z may each
// drift up to 0.2 before that axis snaps back: 0.15 stays, 0.25 becomes 0.
void AvatarController::Update() {
  glm::vec3 local = transform.LocalPosition();
  local.y = 0;
  if (std::abs(local.x) > 0.2f) local.x = 0;
  if (std::abs(local.z) > 0.2f) local.z = 0;
  transform.SetLocalPosition(local);
}

void AvatarController::SetTarget(engine::GameObject* target) {
  if (target) targetList.emplace_back(*target);
}

void AvatarController::PlayVoiceClip(const std::string& clipId) {
  auto* source = headAudioSource.Get();
  if (!source) return;
  // The first clip plays as the source's own, so that the source reads as playing while it
  // speaks; any further one of that name joins it.
  bool first = true;
  for (const auto& clip : voiceAudioClips) {
    if (!clip || clip->name != clipId) continue;
    if (first) {
      source->clip = clip;
      source->Play();
      first = false;
    } else {
      source->PlayOneShot(clip);
    }
  }
}

bool AvatarController::IsPlayingVoice() const {
  const auto* source = headAudioSource.Get();
  return source && source->IsPlaying();
}

void AvatarController::HandHit() {
  // A fist that brushes a cue during a squat or dodge must not end the held pose; that is left to
  // SquatHit.
  if (isSquat) return;
  easeIn = false;
  // Emptying currentTarget is what lets the next IK pass take another cue, while easeIn being
  // false lets both hands sink back if the queue is empty.
  currentTarget = nullptr;
  if (auto* calories = Global::Get<Calories>()) calories->Add(1, false);
}

void AvatarController::SquatHit() {
  isSquat = false;
  if (auto* a = animator.Get()) {
    // Both bools are cleared because isSquat does not record which of the two moves was raised.
    SetBoolIfAny(*a, "None-Squat", false);
    SetBoolIfAny(*a, "None-Dodge", false);
  }
  currentTarget = nullptr;
}

// Uses up at most one queue entry per call. Only a cue with a move to perform becomes
// currentTarget; after a stance or rest cue it stays empty, so the following IK pass tries again.
void AvatarController::GetNextTarget() {
  currentTarget = nullptr;
  if (targetList.empty()) return;
  auto next = targetList.front();
  targetList.pop_front();
  auto* entry = next.Get();
  // The object may have been destroyed while it waited in the queue. Its entry is already removed,
  // so the next call goes on to the one behind it.
  if (!entry) return;
  easeIn = true;
  // Stance and rest cues share the base class and would be found by this lookup too, so they are
  // ruled out by type.
  if (auto* cue = entry->GetComponentInParent<Kordo::MoveCueControllerBase>();
      cue && !dynamic_cast<Kordo::MoveCueStance*>(cue) && !dynamic_cast<Kordo::MoveCueRest*>(cue)) {
    currentTarget = *entry;
    activeHand = static_cast<AvatarHandSide>(cue->hand);
    type = cue->moveType;
    float side = 0;
    // For these moves the cue's hand is the side to lean to, so it is read before activeHand is
    // overwritten. With None neither hand reaches, and the trigger carries no side: a dodge with
    // hand Left gives dodgeSide -1 and "None-Dodge". Any hand other than Left leans to 1.
    if (type == CueType::Squat || type == CueType::Dodge) {
      side = activeHand == AvatarHandSide::Left ? -1.0f : 1.0f;
      activeHand = AvatarHandSide::None;
      isSquat = true;
    } else if (type == CueType::Block) {
      activeHand = AvatarHandSide::Both;
    }
    animationTrigger = AnimationTrigger(activeHand, type);
    NameMove();
    if (auto* a = animator.Get()) {
      // Which way to lean: the trigger of a dodge names no side.
      SetFloatIfAny(*a, "dodgeSide", side);
      Raise(*a, animationTrigger);
    }
    return;
  }
  if (entry->GetComponentInParent<Kordo::MoveCueStance>()) {
    // Facing the player, the instructor mirrors the player's footwork.
    auto* factory = *Kordo::MoveCueFactoryKordo::instance;
    // Without a factory the flag becomes false, the same value Start gives it.
    const bool left = factory && factory->currentStance == Stance::Left;
    if (auto* a = animator.Get()) SetBoolIfAny(*a, "rightFoot", left);
  }
  activeHand = AvatarHandSide::None;
  currentTarget = nullptr;
}

void AvatarController::NameMove() {
  auto* label = moveLabel.Get();
  if (!label) return;
  // The second text is the fallback for the lookup and is shown as it stands when there is no
  // localisation manager. Idle and Jump have no row, so they leave the label as it was.
  static constexpr std::pair<CueType, std::pair<const char*, const char*>> kNames[] = {
      {CueType::Jab, {"INSTRUCTOR_MOVE_JAB", "Jab!"}},
      {CueType::Hook, {"INSTRUCTOR_MOVE_HOOK", "Hook!"}},
      {CueType::Uppercut, {"INSTRUCTOR_MOVE_UPPERCUT", "Uppercut!"}},
      {CueType::Block, {"INSTRUCTOR_MOVE_BLOCK", "Block!"}},
      {CueType::Dodge, {"INSTRUCTOR_MOVE_DODGE", "Dodge!"}},
      {CueType::Squat, {"INSTRUCTOR_MOVE_SQUAT", "Squat!"}},
  };
  for (const auto& [move, name] : kNames) {
    if (move != type) continue;
    std::string words = name.second;
    if (auto* strings = *Localisation::LocalisationManager::instance) {
      words = strings->GetLocalisedString(name.first, words, "Instructor");
    }
    label->gameObject.SetActive(true);
    label->DisplayMessage(words, MessagePosition::NONE);
    // The hide routine of the previous move may still be waiting and would switch off the new name
    // too early, so it is stopped before a new one starts.
    if (nameRoutine_) StopRoutine(nameRoutine_);
    nameRoutine_ = StartRoutine(HideName());
  }
}

engine::Routine AvatarController::HideName() {
  auto* label = moveLabel.Get();
  if (!label) co_return;
  co_await label->ClearCoroutine(1.4f);
  // The label is fetched again because it may have been destroyed during the wait.
  if (auto* shown = moveLabel.Get()) shown->gameObject.SetActive(false);
}

// Slides the goal within its own z plane: it takes the cue's x and y and keeps its z. A cue at
// (0.3, 1.4, 2.5) with a goal at z = 2 puts the goal at (0.3, 1.4, 2) and sets the weight to 0.5.
// OnAnimatorIK passes the weight of the hand the goal belongs to.
void AvatarController::Reach(engine::GameObject& goal, float& weight) {
  auto* target = currentTarget.Get();
  if (!target) return;
  const glm::vec3 at = target->transform.Position();
  glm::vec3 place = goal.transform.Position();
  place.x = at.x;
  place.y = at.y;
  goal.transform.SetPosition(place);
  if (auto* a = animator.Get()) a->SetLookAtPosition(place);
  weight = ReachWeight(at.z, place.z);
}

void AvatarController::OnAnimatorIK(int /*layer*/) {
  const float dt = static_cast<float>(engine::Time().deltaTime);
  if (!currentTarget) GetNextTarget();
  auto* target = currentTarget.Get();
  // The held pose ends when the attempt above left no target, or when the target lies beyond z =
  // 10.
  if (isSquat && (!target || target->transform.Position().z > 10)) SquatHit();
  // SquatHit empties currentTarget, so the pointer read before it may no longer be the current
  // cue.
  target = currentTarget.Get();
  if (target && useIK) {
    const bool left = activeHand == AvatarHandSide::Left || activeHand == AvatarHandSide::Both;
    const bool right = activeHand == AvatarHandSide::Right || activeHand == AvatarHandSide::Both;
    // Each hand lets go of its own goal when it is not the one reaching.
    if (left && easeIn && leftTarget) {
      Reach(*leftTarget, weightLeft);
    } else {
      weightLeft = Decay(weightLeft, dt);
    }
    if (right && easeIn && rightTarget) {
      Reach(*rightTarget, weightRight);
    } else {
      weightRight = Decay(weightRight, dt);
    }
    // A cue that got behind the figure can no longer be struck. Dropping it keeps the queue moving
    // even when no fist ever touched it.
    if (target->transform.Position().z < transform.Position().z) currentTarget = nullptr;
  }
  if (!easeIn || !currentTarget) {
    weightLeft = Decay(weightLeft, dt);
    weightRight = Decay(weightRight, dt);
  }
  auto* a = animator.Get();
  // Cues are taken and weights updated before this check, so with useIK off the moves still play
  // and only the writes to the animator are skipped.
  if (!useIK || !a) return;
  // The curve shapes only what the animator receives. The linear weights are kept apart, so that
  // Decay keeps its steady rate.
  ikLeft = ikWeightCurve.Evaluate(weightLeft);
  ikRight = ikWeightCurve.Evaluate(weightRight);
  if (auto* goal = leftTarget.Get()) {
    a->SetIKPosition(engine::IKGoal::LeftHand, goal->transform.Position());
    a->SetIKRotation(engine::IKGoal::LeftHand, goal->transform.Rotation());
  }
  if (auto* goal = rightTarget.Get()) {
    a->SetIKPosition(engine::IKGoal::RightHand, goal->transform.Position());
    a->SetIKRotation(engine::IKGoal::RightHand, goal->transform.Rotation());
  }
  a->SetIKPositionWeight(engine::IKGoal::LeftHand, ikLeft);
  a->SetIKRotationWeight(engine::IKGoal::LeftHand, ikLeft);
  a->SetIKPositionWeight(engine::IKGoal::RightHand, ikRight);
  a->SetIKRotationWeight(engine::IKGoal::RightHand, ikRight);
  a->SetLookAtWeight(weightLeft + weightRight);
}

void AvatarHand::Update() {
  pos = transform.Position();
}

void AvatarHand::OnTriggerEnter(engine::Collider& other) {
  // Only cues count: the fists also pass through the instructor's own body and its anchor.
  if (!other.gameObject.CompareTag("Cue")) return;
  auto* controller = avatarController.Get();
  if (!controller) return;
  // Each contact with a cue ends the reach, whether or not the anchor is active; the checks below
  // only decide whether the cue itself is hit.
  controller->HandHit();
  auto* anchor = *AvatarAnchor::instance;
  if (!anchor || !anchor->isActive) return;
  auto* cue = other.gameObject.GetComponentInParent<Kordo::MoveCueControllerBase>();
  if (!cue || cue->triggered) return;
  // Only moves made with the fists count here. A squat, dodge or jump cue that a fist happens to
  // touch is not played as hit.
  if (cue->moveType == CueType::Jab || cue->moveType == CueType::Hook ||
      cue->moveType == CueType::Uppercut || cue->moveType == CueType::Block) {
    cue->SimulateHit();
  }
}

}  // namespace Zentri::TutorialSystem
