// The glove's short memory: the last 30 world positions, one per frame, from which a contact
// decides whether the glove just threw a jab, a hook or an uppercut and how fast it moved.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "music/moves/move_action.h"
#include "vr/input/controller_motion_tracker.h"

/// The shape limits of a punch; the live values come from Constants.
struct PunchThresholds {
  float hookDisplacement = 0.08f;
  float jabMinZDisplacement = 0.05f;
  float jabXYRange = 0.2f;
  float upperCutDisplacement = 0.15f;
  /// Jab drift across the punch is not held against these controllers (they track loosely).
  bool looseTracking = false;
  /// Factor on every step of the peak speed, per controller family.
  float speedFactor = 1;

  /// The values in force now (Constants and the controller family), defaults without them.
  static PunchThresholds Current();
};

/// Whether the motion from the 9 newest samples to `current` has the shape of `desiredPunch` for
/// `hand`. `minPositions`/`maxPositions` receive the bounds, which always include `current`.
bool IsPunchShape(glm::vec3 current, const glm::vec3 (&samples)[9],
                  Zentri::MusicActions::MoveType desiredPunch,
                  Vorta::ControllerMotionTracker::Hand hand, const PunchThresholds& limits,
                  glm::vec3* minPositions = nullptr, glm::vec3* maxPositions = nullptr);

/// The longest of the 4 newest steps in metres per sample; steps of 0.15 m or more are tracking
/// jumps and left out.
float PeakStep(glm::vec3 current, const glm::vec3 (&samples)[4], float speedFactor);

class MotionVectorGate : public engine::Component {
 public:
  static constexpr int frameBufferSize = 30;

  std::array<glm::vec3, frameBufferSize> positionHistory{};
  int frameIndex = 0;
  glm::vec3 minPositions{0};
  glm::vec3 maxPositions{0};
  /// The samples of the last shape test in centimetres from now, for the miss log.
  std::string VectorDump;

  bool IsPunchOfType(Zentri::MusicActions::MoveType desiredPunch,
                     Vorta::ControllerMotionTracker::Hand hand);
  /// Jab, else hook (either hand), else uppercut, else None.
  Zentri::MusicActions::MoveType GetPunchType();
  /// Metres per sample.
  float PeakVelocity() const;

  void Start() override;
  void Update() override;

 private:
  /// The k-th newest stored position, k from 1.
  glm::vec3 Sample(int k) const;
};
