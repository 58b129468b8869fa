/*
 * Runs the frame cycle around the back end's WaitFrame, SubmitFrame and StartVibration. BeginFrame
 * moves the raw frame into the recentred space, settles both controllers, picks the active one and
 * stores the result in frame_; EndFrame has to close that frame before the next can begin. The
 * button queries compare the stored words with those of the frame before. Recenter sets a new
 * origin from the last raw head pose.
 */
#include "platform/vr/vr_runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {
namespace {

// std::clamp hands NaN back unchanged, so it is caught first.
float Clamp01(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Holds a controller to its contract: nothing from a disconnected one, the last poses of an
// untracked one, analog values in range and agreeing with the trigger bits.
void Settle(VrControllerState& now, const VrControllerState& before, std::uint32_t previousWord) {
  if (!now.connected) {
    now = {};
    return;
  }
  // Both poses are in the recentred space by now, as the caller moves the new ones first. After a
  // disconnected frame the last poses are the default ones.
  if (!now.tracked) {
    now.grip = before.grip;
    now.aim = before.aim;
  }
  // Clamped before the trigger and direction bits are worked out, so those follow from the values
  // the game will read.
  now.indexTrigger = Clamp01(now.indexTrigger);
  now.handTrigger = Clamp01(now.handTrigger);
  for (float* axis : {&now.thumbstick.x, &now.thumbstick.y}) {
    *axis = std::isnan(*axis) ? 0.0f : std::clamp(*axis, -1.0f, 1.0f);
  }
  now.buttons = WithAnalogButtons(now.buttons, previousWord, now.indexTrigger, now.handTrigger,
                                  now.thumbstick);
  // A back end that reports only the button still reads as a fully pulled trigger.
  if ((now.buttons & VrButton::PrimaryIndexTrigger) && now.indexTrigger < kTriggerPress) {
    now.indexTrigger = 1;
  }
  if ((now.buttons & VrButton::PrimaryHandTrigger) && now.handTrigger < kTriggerPress) {
    now.handTrigger = 1;
  }
}

}  // namespace

const VrFrame& VrRuntime::BeginFrame() {
  if (inFrame_) throw std::logic_error("VR frame begun while the last one is still open");
  // The old frame is needed until the end, for untracked poses. frame_ and inFrame_ change last,
  // so if WaitFrame throws, the old frame stays and a new begin is allowed.
  const VrFrame before = frame_;
  for (int hand = 0; hand < 2; ++hand) previousButtons_[hand] = before.controllers[hand].buttons;

  VrFrame next = WaitFrame();
  // Keeps Views() and the loop below within the array.
  next.viewCount = std::clamp(next.viewCount, 1, VrFrame::kMaxViews);
  // Kept before the origin is applied, so repeated recentring measures from the runtime's own
  // space and does not add up.
  rawHead_ = next.head;
  // Untracked poses are kept in the recentred space, so they are settled after the move.
  const Pose toRecentred = Inverse(origin_);
  next.head = toRecentred * next.head;
  for (int view = 0; view < next.viewCount; ++view) {
    next.views[view].pose = toRecentred * next.views[view].pose;
  }
  for (int hand = 0; hand < 2; ++hand) {
    VrControllerState& controller = next.controllers[hand];
    controller.grip = toRecentred * controller.grip;
    controller.aim = toRecentred * controller.aim;
    Settle(controller, before.controllers[hand], previousButtons_[hand]);
  }

  // The active controller is the one that pressed something; on a tie the current one stays.
  std::array<bool, 2> pressed{};
  for (int hand = 0; hand < 2; ++hand) {
    // Only newly set bits count, including those from triggers and sticks; holding a button does
    // not claim the active role.
    pressed[hand] = (next.controllers[hand].buttons & ~previousButtons_[hand]) != 0;
  }
  if (!pressed[static_cast<int>(active_)]) {
    const VrHand other = active_ == VrHand::Left ? VrHand::Right : VrHand::Left;
    if (pressed[static_cast<int>(other)]) active_ = other;
  }

  frame_ = next;
  inFrame_ = true;
  return frame_;
}

void VrRuntime::EndFrame(std::span<const EyeImage> images) {
  if (!inFrame_) throw std::logic_error("VR frame ended without being begun");
  // Cleared before anything below can throw, so a failed end does not block the next begin.
  inFrame_ = false;
  const bool oneEach = static_cast<int>(images.size()) == frame_.viewCount;
  const bool named = std::ranges::none_of(images, [](const EyeImage& image) {
    return image.texture == 0 || image.size.x <= 0 || image.size.y <= 0;
  });
  // An empty list is accepted for any frame, which is how one that was not drawn is ended.
  if (images.empty() || (oneEach && named)) {
    SubmitFrame(frame_, images);
    return;
  }
  // The back end still gets its end of frame, without images, before the caller hears of the
  // mistake.
  SubmitFrame(frame_, {});
  if (!oneEach) {
    throw std::invalid_argument(fmt::format("{} eye images handed back for a frame of {} views",
                                            images.size(), frame_.viewCount));
  }
  throw std::invalid_argument("an eye image without a texture or a size was handed back");
}

std::array<std::uint32_t, 2> VrRuntime::Words(bool previous) const {
  if (previous) return previousButtons_;
  return {frame_.controllers[0].buttons, frame_.controllers[1].buttons};
}

bool VrRuntime::Held(std::uint32_t buttons, std::uint32_t devices) const {
  // One of the asked bits is enough; they need not all be held.
  return (ButtonsFor(devices, active_, Words(false)) & buttons) != 0;
}

bool VrRuntime::WentDown(std::uint32_t buttons, std::uint32_t devices) const {
  const std::uint32_t now = ButtonsFor(devices, active_, Words(false));
  const std::uint32_t before = ButtonsFor(devices, active_, Words(true));
  // Edges are taken on the merged word: if the left hand holds Back and the right presses it too,
  // a query over both sees no new press. Both words use the present active hand.
  return (now & ~before & buttons) != 0;
}

bool VrRuntime::WentUp(std::uint32_t buttons, std::uint32_t devices) const {
  const std::uint32_t now = ButtonsFor(devices, active_, Words(false));
  const std::uint32_t before = ButtonsFor(devices, active_, Words(true));
  return (before & ~now & buttons) != 0;
}

glm::vec2 VrRuntime::Axis(std::uint32_t axes, std::uint32_t devices) const {
  return AxisFor(axes, devices, active_,
                 {frame_.controllers[0].thumbstick, frame_.controllers[1].thumbstick});
}

void VrRuntime::Vibrate(VrHand hand, float amplitude, double duration, float frequency) {
  // The enum can carry any int through a cast, so other values are refused here.
  if (hand != VrHand::Left && hand != VrHand::Right) {
    throw std::invalid_argument(fmt::format("no controller for hand {}", static_cast<int>(hand)));
  }
  const double seconds = std::isnan(duration) ? 0.0 : std::max(duration, 0.0);
  const float hertz = std::isnan(frequency) ? 0.0f : std::max(frequency, 0.0f);
  StartVibration(hand, Clamp01(amplitude), seconds, hertz);
}

void VrRuntime::Recenter() {
  // Height and pitch are left out, so the floor stays level. A head at (1, 1.7, 2) facing +x gives
  // the origin (1, 0, 2) with yaw 90; from the next BeginFrame that same head reads as (0, 1.7, 0)
  // facing +z.
  const glm::vec3 below(rawHead_.position.x, 0, rawHead_.position.z);
  origin_ = {below, YawPitch(YawDegrees(rawHead_.Forward()), 0)};
}

}  // namespace platform
