/*
 * Bends a two-bone chain so that its end meets a target. SolveTwoBoneIK works on positions alone;
 * ApplyTwoBoneIK turns its answer into world rotations through RotationBetween, first for the
 * upper bone, then for the lower, and last for the end. That order matters, because turning a bone
 * moves the ones after it. TwoBoneIK feeds in its transforms each frame.
 */
#include "engine/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

/// A unit vector at right angles to `axis`, pointing towards `towards` as far as it can.
bool Perpendicular(glm::vec3 axis, glm::vec3 towards, glm::vec3& out) {
  // Takes away the part of `towards` that runs along `axis`: for axis (1, 0, 0), (3, 4, 0) leaves
  // (0, 4, 0). Nearly parallel input leaves nothing to normalize, so `out` stays unset and the
  // caller tries another direction.
  const glm::vec3 flat = towards - axis * glm::dot(towards, axis);
  const float length = glm::length(flat);
  if (length < 1e-5f) return false;
  out = flat / length;
  return true;
}

}  // namespace

glm::quat RotationBetween(glm::vec3 from, glm::vec3 to) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < kEpsilon || toLength < kEpsilon) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = from / fromLength;
  const glm::vec3 b = to / toLength;
  const float cosine = glm::dot(a, b);
  if (cosine < -1 + 1e-6f) {
    // Opposite: any axis at right angles will do.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    // If `a` lies along x, the first cross product vanishes, so y is used.
    if (glm::length(axis) < 1e-3f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);
  // Normalizing (1 + cosine, cross product) gives the half-angle quaternion without trigonometry:
  // x onto y gives (1, 0, 0, 1), a quarter turn about z. For opposite vectors all four parts would
  // be near zero, hence the branch above.
  const glm::quat q(1 + cosine, axis.x, axis.y, axis.z);
  return glm::normalize(q);
}

TwoBonePose SolveTwoBoneIK(const TwoBonePose& chain, glm::vec3 target, glm::vec3 hint) {
  const float upperLength = glm::length(chain.lower - chain.upper);
  const float lowerLength = glm::length(chain.end - chain.lower);
  const glm::vec3 toTarget = target - chain.upper;
  const float distance = glm::length(toTarget);
  if (distance < kEpsilon || upperLength < kEpsilon || lowerLength < kEpsilon) return chain;
  const glm::vec3 direction = toTarget / distance;

  glm::vec3 bend;
  // Down fails only when the target is almost straight above or below, and then the last direction
  // works.
  if (!Perpendicular(direction, hint - chain.upper, bend) &&
      !Perpendicular(direction, chain.lower - chain.upper, bend) &&
      !Perpendicular(direction, glm::vec3(0, -1, 0), bend) &&
      !Perpendicular(direction, glm::vec3(0, 0, -1), bend)) {
    return chain;
  }

  // The law of cosines gives the angle at the upper joint; out of reach it is 0 (straight).
  const float reach =
      std::clamp(distance, std::abs(upperLength - lowerLength), upperLength + lowerLength);
  // Bones of 3 and 4 with the target at 5 give cosine 0.6 and sine 0.8, so the middle joint lies
  // 1.8 along and 2.4 aside. At distance 10, reach is 7 and the cosine 1.
  float cosine = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                 (2 * upperLength * reach);
  cosine = std::clamp(cosine, -1.0f, 1.0f);
  const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));

  TwoBonePose solved;
  solved.upper = chain.upper;
  solved.lower = chain.upper + upperLength * (cosine * direction + sine * bend);
  const glm::vec3 reached = chain.upper + direction * reach;
  solved.end = solved.lower + glm::normalize(reached - solved.lower) * lowerLength;
  return solved;
}

void ApplyTwoBoneIK(Transform& upper, Transform& lower, Transform& end, glm::vec3 target,
                    glm::vec3 hint, float weight, const glm::quat* endRotation,
                    float rotationWeight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight > 0) {
    const TwoBonePose chain{upper.Position(), lower.Position(), end.Position()};
    const TwoBonePose solved = SolveTwoBoneIK(chain, target, hint);
    const glm::quat identity(1, 0, 0, 0);
    const glm::quat upperTurn =
        RotationBetween(chain.lower - chain.upper, solved.lower - solved.upper);
    upper.SetRotation(glm::slerp(identity, upperTurn, weight) * upper.Rotation());
    // The lower bone has followed the upper; what remains is the bend at the middle joint.
    const glm::vec3 aim = glm::mix(chain.end, solved.end, weight);
    // Positions are read again here, since those in `chain` date from before the upper bone
    // turned.
    const glm::quat lowerTurn =
        RotationBetween(end.Position() - lower.Position(), aim - lower.Position());
    lower.SetRotation(lowerTurn * lower.Rotation());
  }
  // Independent of `weight`, and done last because turning the bones above also turns the end.
  if (endRotation && rotationWeight > 0) {
    end.SetRotation(
        glm::slerp(end.Rotation(), *endRotation, std::clamp(rotationWeight, 0.0f, 1.0f)));
  }
}

void TwoBoneIK::LateUpdate() {
  Transform* u = upper.Get();
  Transform* l = lower.Get();
  Transform* e = end.Get();
  Transform* t = target.Get();
  if (!u || !l || !e || !t) return;
  // Passing the middle joint itself as the hint makes the solver keep the present bend.
  const glm::vec3 hintPosition = hint ? hint->Position() : l->Position();
  const glm::quat rotation = t->Rotation();
  ApplyTwoBoneIK(*u, *l, *e, t->Position(), hintPosition, weight, &rotation, rotationWeight);
}

}  // namespace engine
