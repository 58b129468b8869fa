// The desktop stand-in's body: while the gloves are out, the body keys throw punches, block,
// dodge and squat through the simulated body, and its head and fists replace the window's rest
// poses for the next frame. The mouse still turns the head and aims the laser.
#pragma once

#include <optional>

#include "platform/vr/desktop_runtime.h"
#include "platform/window/input_state.h"
#include "vr/input/body/simulated_body.h"

namespace Zentri {

class DesktopBody {
 public:
  /// How much quicker than a person's a key's move is: a key cannot see the beat coming, so its
  /// jab, block, dodge or squat must land in the moments after the press, while the cue is
  /// still within reach. Hooks and uppercuts still swing out or drop first.
  static constexpr float kKeyPace = 2.5f;

  explicit DesktopBody(float eyeHeight) : body_(eyeHeight, Body::Rest::Covered) {}

  /// Reads this frame's body keys at `now` (seconds on any steady clock) and, while `playing`
  /// (the gloves are shown), gives the body's pose for the next frame.
  std::optional<Body::BodyPose> Update(const platform::InputState& input, double now, bool playing);
  /// The same, applied to the desktop stand-in; the head keeps the turn the mouse gave it.
  void Update(const platform::InputState& input, double now, bool playing,
              platform::DesktopRuntime& runtime);

  const Body::SimulatedBody& Simulated() const { return body_; }

 private:
  Body::SimulatedBody body_;
};

}  // namespace Zentri
