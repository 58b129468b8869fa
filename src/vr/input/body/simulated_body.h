// A player's body driven by moves instead of a headset: head and fists follow the human paths of
// the moves asked of them, one after another, and wait at rest in between. The desktop keys and
// the scripted boxer both play through it; what comes out are plain poses in the tracking space,
// which go through the same recognition as a real controller's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/vr/pose.h"
#include "vr/input/body/moves.h"

namespace Zentri::Body {

struct BodyPose {
  platform::Pose head;
  std::array<platform::Pose, 2> hands;  // by Side
};

class SimulatedBody {
 public:
  enum class Limb { LeftHand = 0, RightHand = 1, Head = 2 };

  explicit SimulatedBody(float eyeHeight = 1.55f, Rest rest = Rest::Guard);

  float EyeHeight() const { return eyeHeight_; }
  /// A new height or rest takes effect from `now`, with the limbs settling into it.
  void SetEyeHeight(float eyeHeight, double now);
  void SetRest(Rest rest, double now);
  Rest CurrentRest() const { return rest_; }

  /// Throws `action` so that its limbs pass their marks at `markTime` (seconds on the caller's
  /// clock). `aim` replaces the lane's point (for a punch the point to strike, for a block the
  /// point between the fists, for the head where it must be). Blocks, dodges and squats stay at
  /// their mark `holdSeconds` past it. Returns when the move starts; a start in the past is
  /// moved up to `now`, so the move lands late rather than jumping.
  double Perform(const Action& action, double markTime, double now,
                 std::optional<glm::vec3> aim = std::nullopt, const Manner& manner = {},
                 double holdSeconds = 0.15);
  /// The seconds from a move's start to its mark, at that manner.
  double Lead(const Action& action, const Manner& manner = {}) const;
  /// Winds `hand` up for `punch` at `mark` (see `WoundUp`): there by `by`, held until `until`,
  /// then back to rest. A fist still on its way to the mark of a move before finishes that first.
  void WindUp(Side hand, Move punch, glm::vec3 mark, double by, double until, double now,
              bool waiting = false);
  /// The seconds from `now` to the mark of `action` at `aim`, thrown now from where its limb is.
  double LeadFromHere(const Action& action, glm::vec3 aim, double now,
                      const Manner& manner = {}) const;
  /// Head and fists are where `pose` has them at `now`, and settle into rest from there.
  void Place(const BodyPose& pose, double now);
  /// Ends a held block or squat at `now`: its limbs go back to rest from where they are, at the
  /// manner's pace.
  void Release(Move move, double now, const Manner& manner = {});

  BodyPose PoseAt(double t) const;
  glm::vec3 PositionAt(Limb limb, double t) const;

  /// Forgets what no time from `t` on can need: the moves superseded before it.
  void Forget(double t);

 private:
  struct Scheduled {
    double start = 0;
    Stroke stroke;
  };
  glm::vec3 RestOf(Limb limb) const;
  void Schedule(Limb limb, double start, Stroke stroke);
  std::vector<Limb> LimbsOf(const Action& action) const;

  float eyeHeight_;
  Rest rest_;
  std::array<std::vector<Scheduled>, 3> limbs_;
};

}  // namespace Zentri::Body
