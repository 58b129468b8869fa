#include "vr/input/desktop_body.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vr/input/desktop_body_keys.h"

namespace Zentri {

void DesktopBody::SeeComing(std::span<const Coming> cues, double now) {
  // An arrival known within this is the same cue, its time nudged by the clock's easing.
  constexpr double kSameBeat = 0.05;
  std::erase_if(wounds_, [now](const Wound& w) { return w.beat < now - 1; });
  for (const auto& cue : cues) {
    if (cue.move != Body::Move::Hook && cue.move != Body::Move::Uppercut) continue;
    if (cue.inSeconds <= 0 || cue.inSeconds > kWindUpLead) continue;
    const double beat = now + cue.inSeconds;
    const bool known = std::any_of(wounds_.begin(), wounds_.end(), [&](const Wound& w) {
      return w.side == cue.side && std::abs(w.beat - beat) < kSameBeat;
    });
    if (known) continue;
    wounds_.push_back({cue.side, cue.move, beat});
    body_.WindUp(cue.side, cue.move, cue.point, beat, beat + kWindUpHold, now);
  }
}

double DesktopBody::StartOf(const Body::Action& action, double now) {
  double start = now;
  if (!action.IsPunch()) return start;
  for (auto& wound : wounds_) {
    if (wound.side != action.side || wound.thrown) continue;
    if (now < wound.beat - kWindUpLead || now > wound.beat + kWindUpHold) continue;
    wound.thrown = true;
    if (wound.move != action.move) start = std::max(start, wound.beat + kWindUpHold);
  }
  return start;
}

std::optional<Body::BodyPose> DesktopBody::Update(const platform::InputState& input, double now,
                                                  bool playing) {
  body_.Forget(now - 1);
  if (!playing) return std::nullopt;
  for (const auto& binding : DesktopBodyBindings()) {
    if (input.Pressed(binding.code)) {
      // A key starts the move at once, from wherever the limbs are; a held one stays until the
      // key comes up.
      const double hold = binding.held ? std::numeric_limits<double>::max() / 4 : 0.15;
      const Body::Manner manner{.speed = kKeyPace};
      const double start = StartOf(binding.action, now);
      body_.Perform(binding.action, start > now ? start + body_.Lead(binding.action, manner) : now,
                    now, std::nullopt, manner, hold);
    }
    if (binding.held && input.Released(binding.code)) body_.Release(binding.action.move, now);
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
