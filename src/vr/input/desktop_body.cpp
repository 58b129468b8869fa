#include "vr/input/desktop_body.h"

#include <limits>

#include "vr/input/desktop_body_keys.h"

namespace Zentri {

std::optional<Body::BodyPose> DesktopBody::Update(const platform::InputState& input, double now,
                                                  bool playing) {
  body_.Forget(now - 1);
  if (!playing) return std::nullopt;
  for (const auto& binding : DesktopBodyBindings()) {
    if (input.Pressed(binding.code)) {
      // A key starts the move at once; a held one stays until the key comes up.
      const double hold = binding.held ? std::numeric_limits<double>::max() / 4 : 0.15;
      const Body::Manner manner{.speed = kKeyPace};
      body_.Perform(binding.action, now + body_.Lead(binding.action, manner), now, std::nullopt,
                    manner, hold);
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
