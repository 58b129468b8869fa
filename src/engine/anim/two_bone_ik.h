// Two-bone inverse kinematics: turns an upper bone (shoulder) and a lower bone (elbow) so that the
// end (hand) reaches a target, bending towards a hint (where the elbow should point). The solver
// is a plain function; TwoBoneIK applies it to three transforms each frame.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

struct TwoBonePose {
  glm::vec3 upper{0};
  glm::vec3 lower{0};
  glm::vec3 end{0};
};

/// Where the joints go so that `end` reaches `target`, keeping both bone lengths. The bend lies in
/// the plane of the target and `hint`; without a usable hint, in the plane the chain bends in
/// now. A target out of reach gets the chain pointing straight at it; one at the shoulder
/// itself leaves the chain as it is.
TwoBonePose SolveTwoBoneIK(const TwoBonePose& chain, glm::vec3 target, glm::vec3 hint);

/// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat RotationBetween(glm::vec3 from, glm::vec3 to);

/// Turns the transforms of a chain (in world space) so that its end reaches `target`, blended
/// with the current pose by `weight`. The end keeps its turn relative to the lower bone, or takes
/// `endRotation` (world) by `rotationWeight`.
void ApplyTwoBoneIK(Transform& upper, Transform& lower, Transform& end, glm::vec3 target,
                    glm::vec3 hint, float weight, const glm::quat* endRotation = nullptr,
                    float rotationWeight = 0);

/// Pulls a limb onto a target after animation, each frame in LateUpdate.
class TwoBoneIK : public Component {
 public:
  Ref<Transform> upper;
  Ref<Transform> lower;
  Ref<Transform> end;
  Ref<Transform> target;
  /// Where the middle joint should point; without one the chain keeps its present bend.
  Ref<Transform> hint;
  float weight = 1;
  /// How much the end also takes the target's rotation.
  float rotationWeight = 0;

  void LateUpdate() override;
};

}  // namespace engine
