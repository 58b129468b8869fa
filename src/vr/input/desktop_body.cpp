#include "vr/input/desktop_body.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vr/input/desktop_body_keys.h"

namespace Zentri {

namespace {

// Within this of where a fist winds up, it is wound up.
constexpr float kWoundSlack = 0.06f;

bool IsPunch(Body::Move move) {
  return move == Body::Move::Jab || move == Body::Move::Hook || move == Body::Move::Uppercut;
}

}  // namespace

Body::Manner DesktopBody::KeyManner() const {
  return {.speed = kKeyPace, .drive = std::min(kStride / static_cast<float>(frame_), kTopDrive)};
}

void DesktopBody::SeeComing(std::span<const Coming> cues, double now) {
  // An arrival known within this is the same cue, its time nudged by the clock's easing.
  constexpr double kSameBeat = 0.05;
  // A fist wound up for a cue that waits stays so for this long at a time, and longer while the
  // cue still waits.
  constexpr double kWaitingHold = 0.5;
  std::erase_if(wounds_, [now](const Wound& w) { return w.until < now - 1; });
  due_.clear();
  for (const auto& cue : cues) {
    if (!IsPunch(cue.move)) continue;
    const double beat = now + cue.inSeconds;
    due_.push_back({cue, beat});
    if (cue.waiting) {
      const bool held = std::any_of(wounds_.begin(), wounds_.end(), [&](const Wound& w) {
        return w.side == cue.side && w.move == cue.move && !w.thrown && w.until > now + 0.1;
      });
      if (held) continue;
      const double by = now + kWindUpHold;
      wounds_.push_back({cue.side, cue.move, by, now + kWaitingHold});
      body_.WindUp(cue.side, cue.move, cue.point, by, now + kWaitingHold, now, true);
      continue;
    }
    if (cue.inSeconds <= 0 || cue.inSeconds > kWindUpLead) continue;
    const bool known = std::any_of(wounds_.begin(), wounds_.end(), [&](const Wound& w) {
      return w.side == cue.side && std::abs(w.beat - beat) < kSameBeat;
    });
    if (known) continue;
    wounds_.push_back({cue.side, cue.move, beat, beat + kWindUpHold});
    body_.WindUp(cue.side, cue.move, cue.point, beat, beat + kWindUpHold, now);
  }
}

double DesktopBody::StartOf(const Body::Action& action, double now) {
  double start = now;
  if (!action.IsPunch()) return start;
  for (auto& wound : wounds_) {
    if (wound.side != action.side || wound.thrown) continue;
    if (now < wound.beat - kWindUpLead || now > wound.until) continue;
    wound.thrown = true;
    if (wound.move != action.move) {
      start = std::max(start, wound.until);
    } else if (action.move != Body::Move::Jab) {
      // Pressed while the fist still winds up for this very punch: thrown once it is wound.
      start = std::max(start, wound.beat);
    }
  }
  return start;
}

const DesktopBody::Due* DesktopBody::Answered(const Body::Action& action, double now) const {
  // The key's row names the cue's height: of the two lanes, the one nearer the cue.
  Body::Action other = action;
  other.level = action.level == Body::Level::High ? Body::Level::Low : Body::Level::High;
  const float eyes = body_.EyeHeight();
  const float own = MarkOf(action, eyes).y;
  const float beside = MarkOf(other, eyes).y;
  const Due* best = nullptr;
  for (const auto& due : due_) {
    const auto& cue = due.cue;
    if (cue.move != action.move || cue.side != action.side) continue;
    if (std::abs(cue.point.y - own) > std::abs(cue.point.y - beside)) continue;
    if (due.beat < now - kLate || due.beat > now + kEarly) continue;
    if (!best || std::abs(due.beat - now) < std::abs(best->beat - now)) best = &due;
  }
  return best;
}

void DesktopBody::Throw(const Body::Action& action, double now) {
  const Body::Manner manner = KeyManner();
  const double start = StartOf(action, now);
  const Due* due = Answered(action, now);
  // With no cue to go for, or none that the fist can reach in full, it goes out from `start`.
  if (!due) {
    body_.Perform(action, start, start, std::nullopt, manner);
    return;
  }
  // A hook or an uppercut for a cue that waits sweeps through it at its own depth: a fist not
  // wound up there first winds up there.
  double from = start;
  if (due->cue.waiting && action.move != Body::Move::Jab) {
    const auto hand = action.side == Body::Side::Left ? Body::SimulatedBody::Limb::LeftHand
                                                      : Body::SimulatedBody::Limb::RightHand;
    const glm::vec3 wound = Body::WoundUp(action.move, action.side, due->cue.point, true);
    if (glm::distance(body_.PositionAt(hand, start), wound) > kWoundSlack) {
      from = start + kWindUpHold;
      body_.WindUp(action.side, action.move, due->cue.point, from, from + kWindUpHold, start, true);
    }
  }
  // On the cue's beat, or, late, the first moment the fist can be where the cue is by then.
  const auto aimAt = [&](double t) {
    return due->cue.point + due->cue.velocity * static_cast<float>(t - due->beat);
  };
  // No nearer than this before the eyes: a cue is over once it reaches them.
  constexpr float kNearest = 0.12f;
  constexpr float kSweepAhead = 0.08f;
  constexpr double kSearchStep = 0.004;
  // A hook or an uppercut sweeps across at the fist's depth: it meets the cue there.
  const auto limb = action.side == Body::Side::Left ? Body::SimulatedBody::Limb::LeftHand
                                                    : Body::SimulatedBody::Limb::RightHand;
  const float across = action.move == Body::Move::Jab
                           ? std::numeric_limits<float>::max()
                           : body_.PositionAt(limb, from).z + kSweepAhead;
  for (double at = std::max(due->beat, from); aimAt(at).z > kNearest; at += kSearchStep) {
    if (aimAt(at).z > across) continue;
    if (from + body_.LeadFromHere(action, aimAt(at), from, manner) <= at + kSearchStep) {
      body_.Perform(action, at, from, aimAt(at), manner);
      return;
    }
  }
  body_.Perform(action, from, from, std::nullopt, manner);
}

std::optional<Body::BodyPose> DesktopBody::Update(const platform::InputState& input, double now,
                                                  bool playing) {
  // The frame's length, eased over a few frames; a pause (a load, a dragged window) is no frame.
  if (lastUpdate_) {
    const double gap = now - *lastUpdate_;
    if (gap > 0 && gap < 0.25) frame_ += (std::clamp(gap, 1.0 / 240, 1.0 / 12) - frame_) * 0.25;
  }
  lastUpdate_ = now;
  body_.Forget(now - 1);
  if (!playing) return std::nullopt;
  // A key read now went down since the frame before, shown a frame ago: its move starts there.
  const double down = now - frame_;
  for (const auto& binding : DesktopBodyBindings()) {
    if (input.Pressed(binding.code)) {
      if (binding.action.IsPunch()) {
        Throw(binding.action, down);
      } else {
        // A key starts the move at once, from wherever the limbs are; a held one stays until
        // the key comes up.
        const double hold = binding.held ? std::numeric_limits<double>::max() / 4 : 0.15;
        body_.Perform(binding.action, down, down, std::nullopt, KeyManner(), hold);
      }
    }
    if (binding.held && input.Released(binding.code)) {
      body_.Release(binding.action.move, down, KeyManner());
    }
  }
  return body_.PoseAt(now);
}

void DesktopBody::Update(const platform::InputState& input, double now, bool playing,
                         platform::DesktopRuntime& runtime) {
  const auto pose = Update(input, now, playing);
  if (!pose) return;
  const platform::Pose look = runtime.RestHead();
  runtime.OverrideHead({pose->head.position, pose->head.rotation * look.rotation});
  runtime.OverrideGrip(platform::VrHand::Left, pose->hands[0]);
  runtime.OverrideGrip(platform::VrHand::Right, pose->hands[1]);
}

}  // namespace Zentri
