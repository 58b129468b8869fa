#include "vr/input/body/moves.h"

#include <algorithm>

namespace Zentri::Body {
namespace {

// The lanes of the cues, as offsets from the eyes: a punch meets its cue at the reach plane, a
// high one at the chin and a low one at the solar plexus.
constexpr float kReach = 0.42f;
constexpr float kHighDrop = 0.13f;
constexpr float kLowDrop = 0.43f;
constexpr float kJabX = 0.18f;
constexpr float kHookX = 0.3f;
constexpr float kUppercutX = 0.12f;
constexpr float kUppercutDrop = 0.08f;
// A block covers the face, fists together; the guard waits lower and wider, below the band the
// block's fists must reach.
constexpr float kBlockX = 0.09f;
constexpr float kBlockDrop = 0.04f;
constexpr float kBlockReach = 0.3f;
constexpr float kDodgeX = 0.32f;
constexpr float kDodgeDrop = 0.06f;
constexpr float kSquatDrop = 0.34f;
// A jab drives at least this far forward to its mark; a fist nearer than that is first drawn
// back this far behind the mark.
constexpr float kMinDrive = 0.14f;
constexpr float kChamberDepth = 0.22f;

// Seconds of each leg at a clean pace.
constexpr double kStrike = 0.15;
constexpr double kChamber = 0.1;
constexpr double kLoad = 0.2;
constexpr double kSweep = 0.17;
constexpr double kRecover = 0.32;
constexpr double kRaise = 0.18;
constexpr double kLean = 0.25;
constexpr double kSink = 0.32;
constexpr double kRise = 0.38;
constexpr double kSettle = 0.35;

// A wound-up fist waits this far out from the mark (a hook) or below it (an uppercut), this
// near the eyes; within the slack of that point it counts as wound up.
constexpr float kWoundHookOut = 0.34f;
constexpr float kWoundUppercutDrop = 0.42f;
constexpr float kWoundDepth = 0.2f;
constexpr float kWoundSlack = 0.06f;
// A jab waits drawn back beside the head, behind where a cue can reach.
constexpr float kWoundJabDepth = -0.1f;

float Sign(Side side) {
  return side == Side::Left ? -1.0f : 1.0f;
}

double Pace(double seconds, const Manner& manner) {
  return seconds / std::max(manner.speed, 0.1f);
}

/// The leg that takes a fist from `from` through the cue to `to`: in `paced` seconds with a
/// reach's bell, or at the manner's one driving speed.
Stroke::Leg Drive(glm::vec3 from, glm::vec3 to, double paced, const Manner& manner) {
  if (manner.drive <= 0) return {to, paced};
  return {to, std::max(glm::distance(from, to) / manner.drive, 1e-3f), true};
}

}  // namespace

glm::vec3 RestHand(Side side, Rest rest, float eyeHeight) {
  const float s = Sign(side);
  if (rest == Rest::Relaxed) return {s * 0.24f, eyeHeight - 0.78f, 0.05f};
  if (rest == Rest::Covered) return {s * 0.16f, eyeHeight - 0.25f, 0.05f};
  if (rest == Rest::InSight) return {s * 0.22f, eyeHeight - 0.23f, 0.42f};
  return {s * 0.16f, eyeHeight - 0.25f, 0.2f};
}

glm::vec3 RestHead(float eyeHeight) {
  return {0, eyeHeight, 0};
}

glm::vec3 MarkOf(const Action& action, float eyeHeight, Side hand) {
  const float s = Sign(action.side);
  const float y = eyeHeight - (action.level == Level::High ? kHighDrop : kLowDrop);
  switch (action.move) {
    case Move::Jab:
      return {s * kJabX, y, kReach};
    case Move::Hook:
      return {s * kHookX, y, kReach};
    case Move::Uppercut:
      return {s * kUppercutX, y - kUppercutDrop, kReach};
    case Move::Block:
      return {Sign(hand) * kBlockX, eyeHeight - kBlockDrop, kBlockReach};
    case Move::DodgeLeft:
      return {-kDodgeX, eyeHeight - kDodgeDrop, 0};
    case Move::DodgeRight:
      return {kDodgeX, eyeHeight - kDodgeDrop, 0};
    case Move::Squat:
      return {0, eyeHeight - kSquatDrop, 0};
  }
  return RestHead(eyeHeight);
}

glm::vec3 WoundUp(Move punch, Side hand, glm::vec3 mark, bool waiting) {
  if (punch == Move::Jab) return {mark.x, mark.y, kWoundJabDepth};
  const float depth = waiting ? mark.z : kWoundDepth;
  if (punch == Move::Hook) return {mark.x + Sign(hand) * kWoundHookOut, mark.y, depth};
  return {mark.x, mark.y - kWoundUppercutDrop, depth};
}

bool IsWoundUp(Move punch, Side hand, glm::vec3 mark, glm::vec3 fist) {
  if (punch != Move::Hook && punch != Move::Uppercut) return false;
  return glm::distance(fist, WoundUp(punch, hand, mark)) < kWoundSlack ||
         glm::distance(fist, WoundUp(punch, hand, mark, true)) < kWoundSlack;
}

Stroke PunchStroke(Move punch, Side hand, glm::vec3 from, glm::vec3 mark, glm::vec3 rest,
                   const Manner& manner) {
  mark += manner.offset;
  const float s = Sign(hand);
  Stroke stroke{.from = from, .legs = {}, .markTime = 0};
  if (IsWoundUp(punch, hand, mark, from)) {
    // Across the mark's line at the fist's own depth: sideways for a hook, upwards for an
    // uppercut, and on a little past it.
    const glm::vec3 across{mark.x, mark.y, from.z};
    const glm::vec3 through = across + (across - from) * 0.3f;
    stroke.legs = {Drive(from, through, Pace(kSweep, manner), manner),
                   {rest, Pace(kRecover, manner)}};
    stroke.markTime = TimeOfFraction(stroke, 0, 1 / 1.3);
    return stroke;
  }
  switch (punch) {
    case Move::Hook: {
      // Loaded out to the hand's side at the height of the mark, then swept level across it, so
      // the fist travels sideways and neither rises nor drives forward as it lands.
      const glm::vec3 loaded = mark + glm::vec3(s * 0.26f, 0, -0.02f);
      const glm::vec3 through = mark + glm::vec3(-s * 0.22f, 0, 0.02f);
      stroke.legs = {{loaded, Pace(kLoad, manner)},
                     Drive(loaded, through, Pace(kSweep, manner), manner),
                     {rest, Pace(kRecover, manner)}};
      const double share = glm::length(mark - loaded) / glm::length(through - loaded);
      stroke.markTime = TimeOfFraction(stroke, 1, share);
      break;
    }
    case Move::Uppercut: {
      // Dropped below the mark, then driven straight up through it.
      const glm::vec3 dropped = mark + glm::vec3(0, -0.42f, -0.03f);
      const glm::vec3 through = mark + glm::vec3(0, 0.14f, 0.02f);
      stroke.legs = {{dropped, Pace(kLoad, manner)},
                     Drive(dropped, through, Pace(kSweep, manner), manner),
                     {rest, Pace(kRecover, manner)}};
      const double share = glm::length(mark - dropped) / glm::length(through - dropped);
      stroke.markTime = TimeOfFraction(stroke, 1, share);
      break;
    }
    default: {
      // Straight out from where the fist is, a little past the mark, and back. A fist that is
      // not well behind the mark (still out from the punch before) is drawn back first, so
      // that the jab drives forward through the cue.
      stroke.legs.clear();
      glm::vec3 start = from;
      if (mark.z - from.z < kMinDrive) {
        start = {from.x, from.y, mark.z - kChamberDepth};
        stroke.legs.push_back({start, Pace(kChamber, manner)});
      }
      const glm::vec3 towards = mark - start;
      const float length = glm::length(towards);
      const glm::vec3 beyond =
          mark + (length > 1e-4f ? towards / length : glm::vec3(0, 0, 1)) * 0.08f;
      const std::size_t strike = stroke.legs.size();
      stroke.legs.push_back(Drive(start, beyond, Pace(kStrike, manner), manner));
      stroke.legs.push_back({rest, Pace(kRecover, manner)});
      stroke.markTime = TimeOfFraction(stroke, strike, length / glm::length(beyond - start));
      break;
    }
  }
  return stroke;
}

Stroke BlockStroke(glm::vec3 from, glm::vec3 mark, glm::vec3 rest, double holdSeconds,
                   const Manner& manner) {
  mark += manner.offset;
  const double raise = Pace(kRaise, manner);
  // Settled a moment before the mark, so the shield meets still fists.
  const double settled = 0.05;
  return {.from = from,
          .legs = {{mark, raise}, {mark, settled + holdSeconds}, {rest, Pace(kRecover, manner)}},
          .markTime = raise + settled};
}

Stroke HeadStroke(Move move, glm::vec3 from, glm::vec3 mark, glm::vec3 rest, double holdSeconds,
                  const Manner& manner) {
  mark += manner.offset;
  const bool squat = move == Move::Squat;
  const double down = Pace(squat ? kSink : kLean, manner);
  const double settled = 0.04;
  return {.from = from,
          .legs = {{mark, down},
                   {mark, settled + holdSeconds},
                   {rest, Pace(squat ? kRise : kLean + 0.1, manner)}},
          .markTime = down + settled};
}

Stroke SettleStroke(glm::vec3 from, glm::vec3 rest, const Manner& manner) {
  const double seconds = Pace(kSettle, manner);
  return {.from = from, .legs = {{rest, seconds}}, .markTime = seconds};
}

}  // namespace Zentri::Body
