// The desktop stand-in's body: while the gloves are out, the body keys throw punches, block,
// dodge and squat through the simulated body, and its head and fists replace the window's rest
// poses for the next frame. The mouse still turns the head and aims the laser.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/vr/desktop_runtime.h"
#include "platform/window/input_state.h"
#include "vr/input/body/simulated_body.h"

namespace Zentri {

class DesktopBody {
 public:
  /// How much quicker than a person's a key's move is: a key cannot see the beat coming, so its
  /// move must land in the moments after the press, while the cue is still within reach.
  static constexpr float kKeyPace = 2.5f;
  /// How long before its beat the body sees a hook or an uppercut coming and winds that fist
  /// up, as a boxer does; the key then only throws it. A fist held wound up and not thrown goes
  /// back to rest once the cue has passed.
  static constexpr double kWindUpLead = 0.3;
  static constexpr double kWindUpHold = 0.12;

  /// A cue on its way as the player sees it: the punch it asks for, with which hand, where it
  /// will be on its beat (tracking space) and in how many seconds.
  struct Coming {
    Body::Move move = Body::Move::Jab;
    Body::Side side = Body::Side::Left;
    glm::vec3 point{0};
    double inSeconds = 0;
  };
  /// The cues in flight, given before each `Update`.
  void SeeComing(std::span<const Coming> cues, double now);

  explicit DesktopBody(float eyeHeight) : body_(eyeHeight, Body::Rest::Covered) {}

  /// Reads this frame's body keys at `now` (seconds on any steady clock) and, while `playing`
  /// (the gloves are shown), gives the body's pose for the next frame.
  std::optional<Body::BodyPose> Update(const platform::InputState& input, double now, bool playing);
  /// The same, applied to the desktop stand-in; the head keeps the turn the mouse gave it.
  void Update(const platform::InputState& input, double now, bool playing,
              platform::DesktopRuntime& runtime);

  const Body::SimulatedBody& Simulated() const { return body_; }

 private:
  /// A fist wound up for the punch of the cue due on `beat`; `thrown` once a key threw it.
  struct Wound {
    Body::Side side;
    Body::Move move;
    double beat;
    bool thrown = false;
  };
  /// When a key throws `action` at `now`: at once, or, from a fist wound up for another punch,
  /// only once that punch's cue has passed, so that the way the fist was wound cannot lend this
  /// punch the other one's shape.
  double StartOf(const Body::Action& action, double now);

  Body::SimulatedBody body_;
  std::vector<Wound> wounds_;
};

}  // namespace Zentri
