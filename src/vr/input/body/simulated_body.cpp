#include "vr/input/body/simulated_body.h"

#include <algorithm>

namespace Zentri::Body {
namespace {

constexpr double kForever = 1e9;
// Seconds a limb takes to settle into its rest.
constexpr double kSettle = 0.35;

std::size_t Index(SimulatedBody::Limb limb) {
  return static_cast<std::size_t>(limb);
}

Side SideOf(SimulatedBody::Limb limb) {
  return limb == SimulatedBody::Limb::LeftHand ? Side::Left : Side::Right;
}

}  // namespace

SimulatedBody::SimulatedBody(float eyeHeight, Rest rest) : eyeHeight_(eyeHeight), rest_(rest) {}

glm::vec3 SimulatedBody::RestOf(Limb limb) const {
  if (limb == Limb::Head) return RestHead(eyeHeight_);
  return RestHand(SideOf(limb), rest_, eyeHeight_);
}

void SimulatedBody::SetEyeHeight(float eyeHeight, double now) {
  if (eyeHeight == eyeHeight_) return;
  eyeHeight_ = eyeHeight;
  for (Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::Head}) {
    Schedule(limb, now, SettleStroke(PositionAt(limb, now), RestOf(limb)));
  }
}

void SimulatedBody::SetRest(Rest rest, double now) {
  if (rest == rest_) return;
  rest_ = rest;
  for (Limb limb : {Limb::LeftHand, Limb::RightHand}) {
    // A fist in the middle of a move finishes it, then settles into the new rest.
    double free = now;
    for (const auto& s : limbs_[Index(limb)]) free = std::max(free, s.start + s.stroke.Duration());
    if (free - now > 60) continue;  // held until let go, which settles it anyway
    Schedule(limb, free, SettleStroke(PositionAt(limb, free), RestOf(limb)));
  }
}

std::vector<SimulatedBody::Limb> SimulatedBody::LimbsOf(const Action& action) const {
  if (action.MovesHead()) return {Limb::Head};
  if (action.move == Move::Block) return {Limb::LeftHand, Limb::RightHand};
  return {action.side == Side::Left ? Limb::LeftHand : Limb::RightHand};
}

double SimulatedBody::Lead(const Action& action, const Manner& manner) const {
  const glm::vec3 rest = RestOf(Limb::Head);
  const glm::vec3 mark = MarkOf(action, eyeHeight_);
  if (action.MovesHead()) return HeadStroke(action.move, rest, mark, rest, 0, manner).markTime;
  if (action.move == Move::Block) return BlockStroke(rest, mark, rest, 0, manner).markTime;
  const glm::vec3 fist = RestHand(action.side, rest_, eyeHeight_);
  return PunchStroke(action.move, action.side, fist, mark, fist, manner).markTime;
}

double SimulatedBody::Perform(const Action& action, double markTime, double now,
                              std::optional<glm::vec3> aim, const Manner& manner,
                              double holdSeconds) {
  double first = kForever;
  for (Limb limb : LimbsOf(action)) {
    const Side side = limb == Limb::Head ? action.side : SideOf(limb);
    glm::vec3 mark = MarkOf(action, eyeHeight_, side);
    if (aim) {
      mark = *aim;
      // A block's fists sit either side of the point aimed at.
      if (action.move == Move::Block) mark.x += MarkOf(action, eyeHeight_, side).x;
    }
    const glm::vec3 rest = RestOf(limb);
    const auto stroke = [&](glm::vec3 from) {
      if (action.MovesHead()) return HeadStroke(action.move, from, mark, rest, holdSeconds, manner);
      if (action.move == Move::Block) return BlockStroke(from, mark, rest, holdSeconds, manner);
      return PunchStroke(action.move, side, from, mark, rest, manner);
    };
    // The lead is taken from where the limb will be when the move starts, which may still be
    // in the move before; a few rounds settle the start.
    double start = std::max(now, markTime - stroke(rest).markTime);
    for (int round = 0; round < 3; ++round) {
      start = std::max(now, markTime - stroke(PositionAt(limb, start)).markTime);
    }
    Schedule(limb, start, stroke(PositionAt(limb, start)));
    first = std::min(first, start);
  }
  return first;
}

double SimulatedBody::LeadFromHere(const Action& action, glm::vec3 aim, double now,
                                   const Manner& manner) const {
  if (!action.IsPunch()) return Lead(action, manner);
  const Limb limb = action.side == Side::Left ? Limb::LeftHand : Limb::RightHand;
  const glm::vec3 rest = RestOf(limb);
  return PunchStroke(action.move, action.side, PositionAt(limb, now), aim, rest, manner).markTime;
}

void SimulatedBody::Place(const BodyPose& pose, double now) {
  for (Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::Head}) {
    const glm::vec3 at = limb == Limb::Head ? pose.head.position : pose.hands[Index(limb)].position;
    limbs_[Index(limb)].clear();
    Schedule(limb, now, SettleStroke(at, RestOf(limb)));
  }
}

void SimulatedBody::WindUp(Side hand, Move punch, glm::vec3 mark, double by, double until,
                           double now, bool waiting) {
  constexpr double kWindUp = 0.18;  // seconds to wind up, at most
  constexpr double kFollow = 0.03;  // after a move's mark before the fist turns to the next
  const Limb limb = hand == Side::Left ? Limb::LeftHand : Limb::RightHand;
  double start = std::max(now, by - kWindUp);
  const auto& list = limbs_[Index(limb)];
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->start > start) continue;
    start = std::max(start, it->start + it->stroke.markTime + kFollow);
    break;
  }
  if (start >= until) return;
  const glm::vec3 at = WoundUp(punch, hand, mark, waiting);
  const double reach = std::max(by - start, 0.06);
  Schedule(
      limb, start,
      {.from = PositionAt(limb, start),
       .legs = {{at, reach}, {at, std::max(until - start - reach, 0.0)}, {RestOf(limb), kSettle}},
       .markTime = reach});
}

void SimulatedBody::Release(Move move, double now, const Manner& manner) {
  const Action action{.move = move};
  for (Limb limb : LimbsOf(action)) {
    Schedule(limb, now, SettleStroke(PositionAt(limb, now), RestOf(limb), manner));
  }
}

void SimulatedBody::Schedule(Limb limb, double start, Stroke stroke) {
  auto& list = limbs_[Index(limb)];
  // Kept in order of start; at any moment the limb follows the latest move begun.
  auto at = std::upper_bound(list.begin(), list.end(), start,
                             [](double t, const Scheduled& s) { return t < s.start; });
  list.insert(at, {start, std::move(stroke)});
}

glm::vec3 SimulatedBody::PositionAt(Limb limb, double t) const {
  const auto& list = limbs_[Index(limb)];
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    // A finished move leaves the limb where it ended, which is where it rests.
    if (it->start <= t) return it->stroke.At(t - it->start);
  }
  return RestOf(limb);
}

void SimulatedBody::Forget(double t) {
  for (auto& list : limbs_) {
    // From `t` on a limb follows the latest move begun by then or a later one; the moves begun
    // before that latest one are over for good.
    auto latest = std::upper_bound(list.begin(), list.end(), t,
                                   [](double time, const Scheduled& s) { return time < s.start; });
    if (latest - list.begin() > 1) list.erase(list.begin(), latest - 1);
  }
}

BodyPose SimulatedBody::PoseAt(double t) const {
  BodyPose pose;
  const glm::vec3 head = PositionAt(Limb::Head, t);
  // The head rolls a little into a dodge, as a leaning body does.
  const float lean = (head.x - RestHead(eyeHeight_).x) / 0.32f;
  pose.head.position = head;
  pose.head.rotation = glm::angleAxis(glm::radians(-12.0f * lean), glm::vec3(0, 0, 1));
  // The fists travel with a lean or a squat, which moves the shoulders they hang from.
  const glm::vec3 carried = (head - RestHead(eyeHeight_)) * 0.6f;
  for (Limb limb : {Limb::LeftHand, Limb::RightHand}) {
    auto& hand = pose.hands[Index(limb)];
    hand.position = PositionAt(limb, t) + carried;
    hand.rotation = glm::quat(1, 0, 0, 0);
  }
  return pose;
}

}  // namespace Zentri::Body
