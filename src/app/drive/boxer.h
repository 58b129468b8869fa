// The scripted boxer: it watches the cues in flight as a player sees them (what each asks, with
// which hand, where and when it arrives) and answers them with the simulated body's moves, timed
// to land on the beat. It moves only head and hands; the game judges it as it judges anyone.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "vr/input/body/simulated_body.h"

namespace Zentri::Kordo {
class MoveCueControllerBase;
}

namespace kordo {

/// `clean` answers every cue well; `edge` late, slower and off-centre, yet still on the cue;
/// `wrong-hand` punches with the other hand; `idle` stands with its arms down and does nothing.
enum class BoxerStyle { Idle, Clean, Edge, WrongHand };

std::optional<BoxerStyle> ParseBoxerStyle(std::string_view name);

class Boxer {
 public:
  explicit Boxer(float eyeHeight);

  void SetStyle(BoxerStyle style, double now);
  BoxerStyle Style() const { return style_; }
  void SetEyeHeight(float eyeHeight, double now) { body_.SetEyeHeight(eyeHeight, now); }

  /// Answers the cues not answered yet, then gives the body's pose at `now` (seconds of fixed
  /// game time) in the tracking space `space` (the rig's; the world when null).
  Zentri::Body::BodyPose Update(double now, const engine::Transform* space);

  /// Makes one move of its own accord, starting at `now`, as a player may at any time.
  void Throw(const Zentri::Body::Action& action, double now) {
    body_.Perform(action, now + body_.Lead(action), now);
  }

  /// How many cues it has answered.
  int Answered() const { return answered_; }

 private:
  struct Answer {
    engine::Ref<Zentri::Kordo::MoveCueControllerBase> cue;
    double arrival = 0;
  };
  void Answer(Zentri::Kordo::MoveCueControllerBase& cue, double arrival, double now,
              const engine::Transform* space);
  void AnswerWaiting(Zentri::Kordo::MoveCueControllerBase& cue, double now,
                     const engine::Transform* space);

  Zentri::Body::SimulatedBody body_;
  BoxerStyle style_ = BoxerStyle::Idle;
  std::vector<struct Answer> answers_;
  /// The cues in flight this frame, kept so that a frame allocates nothing.
  std::vector<engine::Ref<Zentri::Kordo::MoveCueControllerBase>> flying_;
  int answered_ = 0;
};

}  // namespace kordo
