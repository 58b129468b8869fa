// Plays an AnimatorController on its object's hierarchy: runs the state machine on its
// parameters, samples and cross-fades the clips into the bound parts' local transforms, raises
// the clips' events, then gives the game an inverse-kinematics pass to pull limbs onto goals.
// Animators advance in the Animation phase, after Update and routines, before LateUpdate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Transform;

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

class Animator : public Component {
 public:
  float speed = 1;
  /// Advance on unscaled time, so that menus animate while the game is paused.
  bool unscaledTime = false;

  /// Starts the controller's default state; parameters take their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // Parameters. Naming one that the controller lacks is an error.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// Jumps to a state now, at a normalised time; ends any cross-fade.
  void Play(std::string_view state, float normalisedTime = 0);
  /// Fades from what plays now to `state` over `seconds`.
  void CrossFade(std::string_view state, float seconds, float normalisedTime = 0);

  /// Empty without a controller.
  const std::string& CurrentStateName() const;
  /// 0 at the start of the state, 1 at the end of its clip, beyond 1 as a loop goes on.
  float NormalizedTime() const;
  bool IsInTransition() const { return next_.state >= 0; }
  /// The state being faded to, or empty.
  const std::string& NextStateName() const;
  /// How far the cross-fade has come, 0..1 (0 when there is none).
  float TransitionProgress() const;

  // Inverse kinematics. The chains are set up once; goals are set in onAnimatorIK, each frame.
  void SetIKChain(IKGoal goal, Transform& upper, Transform& lower, Transform& end,
                  Transform* hint = nullptr);
  void SetIKPosition(IKGoal goal, glm::vec3 position);
  void SetIKPositionWeight(IKGoal goal, float weight);
  void SetIKRotation(IKGoal goal, glm::quat rotation);
  void SetIKRotationWeight(IKGoal goal, float weight);
  /// The part that turns to look at the look-at position (a head).
  void SetLookAtBone(Transform& head);
  void SetLookAtPosition(glm::vec3 position);
  /// Clamped to 0..1.
  void SetLookAtWeight(float weight);

  /// After the pose of each frame; the argument is the layer (always 0).
  Event<int> onAnimatorIK;
  /// An event of a playing clip has been passed.
  Event<const AnimationEvent&> onAnimationEvent;

  /// Moves the animation on by `seconds` now; the world does this each frame.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;     // seconds into the state's clip, not wrapped
    bool fresh = true;  // events at its start time are still due
  };
  struct Target {
    Ref<Transform> transform;
    ClipProperty property;  // LocalRotation stands for Euler too
    glm::vec4 sum{0};
    float weight = 0;
  };
  struct Limb {
    Ref<Transform> upper, lower, end, hint;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  int Parameter(std::string_view name, ParameterType type) const;
  void Bind();
  bool Holds(const AnimatorCondition& condition) const;
  const AnimatorTransition* FindTransition() const;
  void Take(const AnimatorTransition& transition);
  void StartFade(int state, float seconds, float normalisedTime);
  void Sample(const Playing& playing, float weight);
  void ApplyPose();
  void RaiseEvents(Playing& playing, float from, float to);
  void RunIK();
  float StateLength(int state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one per parameter
  Playing current_;
  Playing next_;
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  bool bound_ = false;
  std::vector<Target> targets_;
  // For each state, for each of its clip's bindings, the index in targets_ (-1: no such part).
  std::vector<std::vector<int>> bindingTargets_;
  std::array<Limb, 4> limbs_;
  Ref<Transform> lookAtBone_;
  glm::vec3 lookAtPosition_{0};
  float lookAtWeight_ = 0;
};

}  // namespace engine
