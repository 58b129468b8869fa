// Sits on a tracked device of the rig (the headset or a hand) and turns each frame's movement
// into mechanical work: for the headset the lift of the upper body, for a hand the controller,
// forearm and upper arm swung at the frame's speed change. The work goes to the session's
// Calories while a workout runs, and a hand's motion energy into the score's sample ring.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace Zentri {

/// The bodies a counter moves.
struct CalorieBody {
  bool isHmd = false;
  float weightKg = 70;
  float controllerMassKg = 0.203f;
  float upperbodyMassPercent = 0.6215f;
  float forearmMassPercent = 0.02f;
  float upperarmMassPercentage = 0.03f;
};

/// What a counter remembers from frame to frame.
struct CalorieTrack {
  glm::vec3 lastPosition{0};
  float lastVelocity = 0;
  float maxDistance = 0;
};

/// One frame's work.
struct CalorieFrame {
  float energyJ = 0;
  /// distance x acceleration of a hand; what the score samples (0 for the headset).
  float sampleEnergy = 0;
  float kcal = 0;
};

inline constexpr float kJoulesToKcal = 2.39006e-4f;
/// A frame worth this much or more from one device is a tracking glitch and is dropped.
inline constexpr float kMaxFrameKcal = 0.1f;
/// A step longer than this within one frame is a tracking jump.
inline constexpr float kJumpDistance = 0.3f;

/// The work of moving to `position` over `deltaTime` seconds, updating `track`. An idle frame
/// (paused, in the lobby) keeps tracking at rest; a frame of no duration changes nothing.
CalorieFrame CalorieStep(CalorieTrack& track, const CalorieBody& body, glm::vec3 position,
                         float deltaTime, bool idle);

class ControllerCalorieCounter : public engine::Component {
 public:
  bool isHmd = false;
  CalorieBody body;
  CalorieTrack track;
  CalorieFrame lastFrame;
  bool logError = true;

  void Start() override;
  void Update() override;

 private:
  engine::Routine WaitForSystem();
  bool started_ = false;
};

}  // namespace Zentri
