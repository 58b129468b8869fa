/*
 * Keeps a ring of the glove's world positions and judges a punch from it on demand. Update writes
 * one position per frame and Sample reads them back, newest first. IsPunchOfType hands the nine
 * newest and the live position to IsPunchShape, while PeakVelocity hands the four newest to
 * PeakStep. Both of those work on their arguments alone, with limits that are read afresh for each
 * test.
 */
#include "rhythm/scoring/motion_vector_gate.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "vr/platform/system_controller.h"

using Hand = Vorta::ControllerMotionTracker::Hand;
using Zentri::MusicActions::MoveType;

namespace {
std::string Vec3Text(glm::vec3 v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}
}  // namespace

PunchThresholds PunchThresholds::Current() {
  PunchThresholds limits;
  if (auto* constants = *Zentri::Constants::instance) {
    limits.hookDisplacement = constants->punchHookDisplacementThreshold;
    limits.jabMinZDisplacement = constants->punchJabMinZDisplacement;
    limits.jabXYRange = constants->punchJabXYRange;
    limits.upperCutDisplacement = constants->punchUpperCutDisplacementThreshold;
  }
  const auto family = *Vorta::SystemController::inputDeviceFamily;
  limits.looseTracking = family == Vorta::InputDeviceFamily::WMR;
  limits.speedFactor = family == Vorta::InputDeviceFamily::WMR     ? 0.79f
                       : family == Vorta::InputDeviceFamily::Touch ? 1.1f
                                                                   : 1.0f;
  return limits;
}

bool IsPunchShape(glm::vec3 current, const glm::vec3 (&samples)[9], MoveType desiredPunch,
                  Hand hand, const PunchThresholds& limits, glm::vec3* minPositions,
                  glm::vec3* maxPositions) {
  // Starting both bounds at the live position keeps current - lo and hi - current from going
  // negative, so each test below measures travel in one direction only.
  glm::vec3 lo = current;
  glm::vec3 hi = current;
  for (const auto& s : samples) {
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  if (minPositions) *minPositions = lo;
  if (maxPositions) *maxPositions = hi;
  switch (desiredPunch) {
    case MoveType::Boxing_UpperCut:
      return current.y - lo.y > limits.upperCutDisplacement;
    case MoveType::Boxing_Hook:
      // A right hook must have come from larger x and a left hook from smaller x. With the default
      // 0.08, a right glove now at x = 0.10 passes if a sample lies at 0.20. Hand::Both matches
      // neither side, which is why GetPunchType asks for each hand in turn.
      if (hand == Hand::Right) return hi.x - current.x > limits.hookDisplacement;
      if (hand == Hand::Left) return current.x - lo.x > limits.hookDisplacement;
      return false;
    case MoveType::Boxing_Jab:
      if (current.z - lo.z <= limits.jabMinZDisplacement) return false;
      return limits.looseTracking || (std::abs(current.y - lo.y) < limits.jabXYRange &&
                                      std::abs(current.x - lo.x) < limits.jabXYRange);
    default:
      return false;
  }
}

float PeakStep(glm::vec3 current, const glm::vec3 (&samples)[4], float speedFactor) {
  glm::vec3 p = current;
  float peak = 0;
  for (const auto& s : samples) {
    const float step = glm::length(s - p);
    // The jump filter looks at the raw step, before the factor: 0.14 m counts as 0.154 at a factor
    // of 1.1. A skipped step still moves p on, so the next step is measured from the sample beyond
    // the jump.
    if (step < 0.15f) peak = std::max(peak, step * speedFactor);
    p = s;
  }
  return peak;
}

glm::vec3 MotionVectorGate::Sample(int k) const {
  // frameIndex is the slot written next, so k = 1 is the newest entry. The remainder can be
  // negative in C++, hence the second wrap: index 2 with k = 5 gives -3, then 27.
  const int slot = ((frameIndex - k) % frameBufferSize + frameBufferSize) % frameBufferSize;
  return positionHistory[static_cast<std::size_t>(slot)];
}

bool MotionVectorGate::IsPunchOfType(MoveType desiredPunch, Hand hand) {
  const glm::vec3 current = transform.Position();
  glm::vec3 samples[9];
  VectorDump = "[" + Vec3Text(current) + "]";
  for (int k = 1; k <= 9; ++k) {
    samples[k - 1] = Sample(k);
    VectorDump += Vec3Text((current - samples[k - 1]) * 100.0f);
  }
  return IsPunchShape(current, samples, desiredPunch, hand, PunchThresholds::Current(),
                      &minPositions, &maxPositions);
}

MoveType MotionVectorGate::GetPunchType() {
  if (IsPunchOfType(MoveType::Boxing_Jab, Hand::Both)) return MoveType::Boxing_Jab;
  if (IsPunchOfType(MoveType::Boxing_Hook, Hand::Left) ||
      IsPunchOfType(MoveType::Boxing_Hook, Hand::Right)) {
    return MoveType::Boxing_Hook;
  }
  if (IsPunchOfType(MoveType::Boxing_UpperCut, Hand::Both)) return MoveType::Boxing_UpperCut;
  return MoveType::None;
}

float MotionVectorGate::PeakVelocity() const {
  glm::vec3 samples[4];
  for (int k = 1; k <= 4; ++k) samples[k - 1] = Sample(k);
  return PeakStep(transform.Position(), samples, PunchThresholds::Current().speedFactor);
}

void MotionVectorGate::Start() {
  positionHistory.fill(glm::vec3(0));
  frameIndex = 0;
}

void MotionVectorGate::Update() {
  positionHistory[static_cast<std::size_t>(frameIndex)] = transform.Position();
  frameIndex = (frameIndex + 1) % frameBufferSize;
}
