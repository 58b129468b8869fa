// The desktop stand-in's body: while the gloves are out, the body keys throw punches, block,
// dodge and squat through the simulated body, and its head and fists replace the window's rest
// poses for the next frame. The mouse still turns the head and aims the laser. The fists wait in
// sight at the bottom of the picture; as a punch's cue comes, its fist winds up out of the
// cue's way, and the key throws it at the cue, in strides of the drawn frame.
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
  /// The game reads a punch from the glove's place once a drawn frame, so a key's punch drives
  /// through its cue by about this much a frame at any frame rate: strides long enough that it
  /// reads fast and straight, short enough that none looks like a tracking jump or passes
  /// through a cue unseen. Never faster than kTopDrive metres a second.
  static constexpr float kStride = 0.12f;
  static constexpr float kTopDrive = 8;
  /// A punch key pressed up to kEarly before its cue's beat, or up to kLate after it, goes for
  /// that cue: it meets the cue as it arrives, or as soon as the fist gets there. Pressed
  /// further off, the punch goes out at once along its lane.
  static constexpr double kEarly = 0.15;
  static constexpr double kLate = 0.1;
  /// How long before its beat the body sees a punch coming and winds that fist up, as a boxer
  /// does; the key then only throws it. A fist held wound up and not thrown goes back to rest
  /// once the cue has passed.
  static constexpr double kWindUpLead = 0.3;
  static constexpr double kWindUpHold = 0.12;

  /// A cue on its way as the player sees it: the punch it asks for, with which hand, where it
  /// will be on its beat (tracking space), how it moves (metres a second) and in how many
  /// seconds it gets there; a cue that `waiting` stays where it is until it is punched.
  struct Coming {
    Body::Move move = Body::Move::Jab;
    Body::Side side = Body::Side::Left;
    glm::vec3 point{0};
    glm::vec3 velocity{0};
    double inSeconds = 0;
    bool waiting = false;
  };
  /// The cues in flight as they stand at `now`, given before each `Update`.
  void SeeComing(std::span<const Coming> cues, double now);

  explicit DesktopBody(float eyeHeight) : body_(eyeHeight, Body::Rest::InSight) {}

  /// Reads this frame's body keys for the frame shown at `now` (seconds on any steady clock, one
  /// call a drawn frame) and, while `playing` (the gloves are shown), gives the body's pose then.
  std::optional<Body::BodyPose> Update(const platform::InputState& input, double now, bool playing);
  /// The same, applied to the desktop stand-in; the head keeps the turn the mouse gave it.
  void Update(const platform::InputState& input, double now, bool playing,
              platform::DesktopRuntime& runtime);
  /// The keys take the body over from wherever `pose` has it at `now`.
  void TakeOver(const Body::BodyPose& pose, double now) { body_.Place(pose, now); }

  const Body::SimulatedBody& Simulated() const { return body_; }
  /// The length of a drawn frame, as the updates come.
  double FrameSeconds() const { return frame_; }
  /// How a key throws its move at the present frame rate.
  Body::Manner KeyManner() const;

 private:
  /// A fist wound up for the punch of the cue due on `beat`, held until `until`; `thrown` once
  /// a key threw it.
  struct Wound {
    Body::Side side;
    Body::Move move;
    double beat;
    double until;
    bool thrown = false;
  };
  /// A cue in flight and when it reaches the player.
  struct Due {
    Coming cue;
    double beat;
  };
  /// When a key throws `action` at `now`: at once; from a fist still winding up for this hook
  /// or uppercut, once it is wound; from a fist wound up for another punch, only once that
  /// punch's cue has passed, so that the way the fist was wound cannot lend this punch the other
  /// one's shape.
  double StartOf(const Body::Action& action, double now);
  /// The cue that a key throwing `action` at `now` goes for, if one is near its beat.
  const Due* Answered(const Body::Action& action, double now) const;
  void Throw(const Body::Action& action, double now);

  Body::SimulatedBody body_;
  std::vector<Wound> wounds_;
  std::vector<Due> due_;
  double frame_ = 1.0 / 72;
  std::optional<double> lastUpdate_;
};

}  // namespace Zentri
