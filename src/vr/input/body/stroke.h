// One limb's path through a move: waypoints joined by minimum-jerk segments, the smooth
// bell-shaped speed with which people reach, or by steady ones, and the moment the limb passes
// its mark.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Zentri::Body {

struct Stroke {
  struct Leg {
    glm::vec3 to{0};
    double seconds = 0;
    /// At one speed all the way, as a fist already at full pace drives through its cue.
    bool steady = false;
  };
  glm::vec3 from{0};
  std::vector<Leg> legs;
  /// Seconds from the start at which the limb passes its mark: the cue's centre for a punch,
  /// the place a block or a dodge must be in.
  double markTime = 0;

  double Duration() const;
  /// Where the limb is `t` seconds after the start; `from` before it, the last leg's end after.
  glm::vec3 At(double t) const;
};

/// The fraction of a minimum-jerk reach covered at `u` (0 to 1) of its time.
double MinimumJerk(double u);

/// The seconds into leg `leg` of `stroke` at which it has covered `fraction` of its way.
double TimeOfFraction(const Stroke& stroke, std::size_t leg, double fraction);

}  // namespace Zentri::Body
