/*
 * Plays the runtime's side of each frame from state that the caller sets. WaitFrame copies the
 * head, the hands and the flags into a new frame, so a change shows in the next frame begun and
 * not in one already handed out. SubmitFrame and StartVibration record what the game sends back.
 * Time is the count of begun frames, so nothing here waits or reads a clock.
 */
#include "platform/vr/scripted_runtime.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/vr/standing_body.h"

namespace platform {

ScriptedRuntime::ScriptedRuntime() : ScriptedRuntime(Config{}) {}

ScriptedRuntime::ScriptedRuntime(Config config) : config_(config) {
  // Negated rather than written as <= 0 so that NaN is refused too.
  if (!(config_.refreshRate > 0)) {
    throw std::invalid_argument(fmt::format("refresh rate {} is not above 0", config_.refreshRate));
  }
  if (config_.viewCount < 1 || config_.viewCount > VrFrame::kMaxViews) {
    throw std::invalid_argument(
        fmt::format("{} views asked for; 1 or 2 are possible", config_.viewCount));
  }
  if (config_.viewSize.x <= 0 || config_.viewSize.y <= 0) {
    throw std::invalid_argument(
        fmt::format("view size {} x {} is empty", config_.viewSize.x, config_.viewSize.y));
  }
  head_ = StandingHead(config_.eyeHeight);
  for (VrHand hand : {VrHand::Left, VrHand::Right}) {
    Body(hand).connected = true;
    Body(hand).tracked = true;
    SetGrip(hand, GuardGrip(hand, config_.eyeHeight));
  }
}

void ScriptedRuntime::SetGrip(VrHand hand, const Pose& grip) {
  Hand& body = hands_[static_cast<int>(hand)];
  body.state.grip = grip;
  // The first SetAim ends this for that hand: later grips move the fist and leave the ray where it
  // was.
  if (!body.aimSet) body.state.aim = grip;
}

void ScriptedRuntime::SetAim(VrHand hand, const Pose& aim) {
  Hand& body = hands_[static_cast<int>(hand)];
  body.state.aim = aim;
  body.aimSet = true;
}

void ScriptedRuntime::Raise(VrEvent event) {
  // Presence changes at once, even while the event still waits in the queue.
  if (event == VrEvent::HeadsetRemoved) userPresent_ = false;
  if (event == VrEvent::HeadsetMounted) userPresent_ = true;
  events_.push_back(event);
}

std::optional<VrEvent> ScriptedRuntime::PollEvent() {
  if (events_.empty()) return std::nullopt;
  const VrEvent next = events_.front();
  events_.pop_front();
  return next;
}

VrFrame ScriptedRuntime::WaitFrame() {
  ++begunFrames_;
  VrFrame frame;
  frame.displayPeriod = 1.0 / config_.refreshRate;
  // The count was raised first: at 72 Hz the first frame is shown at 1/72 s and the 72nd at 1 s.
  frame.predictedDisplayTime = static_cast<double>(begunFrames_) * frame.displayPeriod;
  frame.shouldRender = shouldRender_;
  frame.userPresent = userPresent_;
  frame.head = head_;
  frame.viewCount = config_.viewCount;
  const float aspect = static_cast<float>(config_.viewSize.x) / config_.viewSize.y;
  const FieldOfView fov = SymmetricFieldOfView(config_.verticalFieldOfView, aspect);
  for (int view = 0; view < frame.viewCount; ++view) {
    // Offsets are in the head's own axes, so the eyes turn with it: 0.063 apart gives -0.0315 for
    // the left and 0.0315 for the right.
    const float side = frame.viewCount == 1 ? 0 : (view == 0 ? -0.5f : 0.5f) * config_.eyeDistance;
    frame.views[view] = {
        {head_.TransformPoint({side, 0, 0}), head_.rotation}, fov, config_.viewSize};
  }
  for (int hand = 0; hand < 2; ++hand) frame.controllers[hand] = hands_[hand].state;
  return frame;
}

void ScriptedRuntime::SubmitFrame(const VrFrame&, std::span<const EyeImage> images) {
  submitted_.assign(images.begin(), images.end());
  ++endedFrames_;
}

void ScriptedRuntime::StartVibration(VrHand hand, float amplitude, double duration,
                                     float frequency) {
  vibrations_.push_back({hand, amplitude, duration, frequency, begunFrames_});
}

}  // namespace platform
