// The instructor of the tree tutorials: a figure that demonstrates each move at the cues that
// fly to it. Cues that reach its anchor queue here; it answers them one after another, playing
// the move's animation while inverse kinematics pulls the striking hand onto the cue, and it
// speaks the tutorial's voice prompts from its head.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/legacy/cue_hit_info_view.h"
#include "session/counters/hud_texts.h"
#include "vr/input/controller_motion_tracker.h"

namespace Zentri::TutorialSystem {

using AvatarHandSide = Vorta::ControllerMotionTracker::Hand;

/// The animator trigger of a move: the hand's name, "-" and the move's ("Left-Jab", "Both-Block").
std::string AnimationTrigger(AvatarHandSide hand, Kordo::MoveCueControllerBase::MoveType type);
/// How far a hand reaches for a cue at `targetZ` whose goal plane lies at `goalZ`: 1 once the
/// cue is at or past the plane, rising over the last metre before it.
float ReachWeight(float targetZ, float goalZ);
/// A weight falling back to 0 at 4 per second.
float Decay(float weight, float deltaTime);

class AvatarController : public engine::Component {
 public:
  bool useIK = true;
  engine::Ref<engine::GameObject> leftTarget;
  engine::Ref<engine::GameObject> rightTarget;
  engine::Ref<engine::GameObject> currentTarget;
  std::deque<engine::Ref<engine::GameObject>> targetList;
  engine::Ref<engine::Animator> animator;
  std::string animationTrigger;
  AvatarHandSide activeHand = AvatarHandSide::None;
  Kordo::MoveCueControllerBase::MoveType type = Kordo::MoveCueControllerBase::MoveType::Idle;
  engine::AnimationCurve ikWeightCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
  /// What the cues aim at while the instructor leads.
  engine::Ref<engine::GameObject> avatarHips;
  engine::Ref<StanceValue> stance;
  std::vector<engine::Ref<engine::AudioClip>> voiceAudioClips;
  engine::Ref<engine::AudioSource> headAudioSource;
  /// The word over the instructor's head that names each move as it comes; may be none.
  engine::Ref<CueHitInfoView> moveLabel;
  float weightLeft = 0;
  float weightRight = 0;
  float ikLeft = 0;
  float ikRight = 0;
  bool easeIn = false;
  bool isSquat = false;

  /// Queues a cue part to answer; none is ignored.
  void SetTarget(engine::GameObject* target);
  /// Plays every voice clip of that name from the head.
  void PlayVoiceClip(const std::string& clipId);
  bool IsPlayingVoice() const;
  /// A fist touched something: the reach is over.
  void HandHit();
  /// The squat or dodge is over.
  void SquatHit();
  /// Takes the next queued cue and starts its move.
  void GetNextTarget();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAnimatorIK(int layer);
  void NameMove();
  engine::Routine HideName();
  engine::RoutineId nameRoutine_ = 0;
  void Reach(engine::GameObject& goal, float& weight);
  engine::ListenerId ikListener_ = 0;
};

/// A fist of the instructor: its contacts end the reach, and a punch or block cue it meets is
/// played as the instructor's.
class AvatarHand : public engine::Component {
 public:
  engine::Ref<AvatarController> avatarController;
  glm::vec3 pos{0};

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Zentri::TutorialSystem
