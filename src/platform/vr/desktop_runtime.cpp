/*
 * Builds each frame from the window's input as it stands when WaitFrame runs. The look angles,
 * wheel lean and pointer change first, because the head, the fists and the laser are worked out
 * from them. Those three carry over from frame to frame, while pose overrides are used up by one.
 * Focus changes and quit requests take a separate path, through a queue that PollEvent hands out
 * one at a time, oldest first.
 */
#include "platform/vr/desktop_runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/vr/standing_body.h"

namespace platform {
namespace {

// The start is captured by the returned function, so its time counts from about 0 at creation, and
// a change of the system's clock does not move it.
std::function<double()> SteadySeconds() {
  const auto start = std::chrono::steady_clock::now();
  return [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

// Fov divides by the height and the pointer's mapping by both sides, so an empty size must be
// stopped before it is stored.
void CheckSize(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) {
    throw std::invalid_argument(fmt::format("window size {} x {} is empty", size.x, size.y));
  }
}

}  // namespace

DesktopRuntime::DesktopRuntime(const InputState& input) : DesktopRuntime(input, Config{}) {}

DesktopRuntime::DesktopRuntime(const InputState& input, Config config)
    : input_(input), config_(std::move(config)) {
  CheckSize(config_.windowSize);
  if (!config_.now) config_.now = SteadySeconds();
  // Starts in the middle, so the laser has a target before the mouse first enters the window.
  pointer_ = glm::vec2(config_.windowSize) * 0.5f;
}

void DesktopRuntime::SetWindowSize(glm::ivec2 size) {
  CheckSize(size);
  // Needs the old size, so it comes before the assignment. A pointer at (640, 360) in 1280 x 720
  // moves to (960, 540) in 1920 x 1080.
  pointer_ *= glm::vec2(size) / glm::vec2(config_.windowSize);
  config_.windowSize = size;
}

void DesktopRuntime::SetAimDistance(float metres) {
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(metres > 0)) throw std::invalid_argument(fmt::format("aim distance {} m", metres));
  config_.aimDistance = metres;
}

void DesktopRuntime::SetWindowFocus(bool focused) {
  // A repeated report queues nothing, and since focus starts as true, neither does a first report
  // of having it.
  if (focused == focused_) return;
  focused_ = focused;
  events_.push_back(focused ? VrEvent::FocusGained : VrEvent::FocusLost);
}

void DesktopRuntime::RequestQuit() {
  events_.push_back(VrEvent::QuitRequested);
}

std::optional<VrEvent> DesktopRuntime::PollEvent() {
  if (events_.empty()) return std::nullopt;
  const VrEvent next = events_.front();
  events_.pop_front();
  return next;
}

Pose DesktopRuntime::RestHead() const {
  return StandingHead(config_.eyeHeight, yaw_, pitch_);
}

Pose DesktopRuntime::RestGrip(VrHand hand) const {
  return GuardGrip(hand, config_.eyeHeight, yaw_);
}

FieldOfView DesktopRuntime::Fov() const {
  const glm::vec2 size(config_.windowSize);
  return SymmetricFieldOfView(config_.verticalFieldOfView, size.x / size.y);
}

VrFrame DesktopRuntime::WaitFrame() {
  VrFrame frame;
  frame.displayPeriod = 1.0 / kRefreshRate;
  frame.predictedDisplayTime = config_.now() + frame.displayPeriod;

  if (input_.Held(MouseButton::Right)) {
    // Wraps the yaw into -180 to 180: at 179 degrees, a drag of 10 pixels at 0.2 gives 181, kept
    // as -179.
    yaw_ = std::remainder(yaw_ + input_.mouseDelta.x * config_.degreesPerPixel, 360.0f);
    pitch_ = std::clamp(pitch_ + input_.mouseDelta.y * config_.degreesPerPixel, -config_.pitchLimit,
                        config_.pitchLimit);
  }
  // The old lean decays before new notches are added, so a fresh notch counts in full. One notch
  // of 0.5 is about 0.45 a frame later and drops below 0.01, where it is cut to 0, after 34
  // frames.
  wheelLean_ *= std::exp(-static_cast<float>(frame.displayPeriod) / config_.wheelEasing);
  wheelLean_ = std::clamp(wheelLean_ + input_.wheel.y * config_.wheelStep, -1.0f, 1.0f);
  if (std::abs(wheelLean_) < 0.01f) wheelLean_ = 0;
  if (input_.mouseInWindow) pointer_ = input_.mousePosition;

  frame.head = headOverride_.value_or(RestHead());
  const FieldOfView fov = Fov();
  frame.views[0] = {frame.head, fov, config_.windowSize};
  frame.viewCount = 1;

  for (VrHand hand : {VrHand::Left, VrHand::Right}) {
    VrControllerState& controller = frame.Controller(hand);
    controller.connected = true;
    controller.tracked = true;
    controller.grip = gripOverride_[static_cast<int>(hand)].value_or(RestGrip(hand));
    controller.aim = controller.grip;
  }

  // The laser goes from the right fist to the point under the pointer, on the plane that lies
  // aimDistance in front of the eye.
  VrControllerState& right = frame.Controller(VrHand::Right);
  const glm::vec2 uv = pointer_ / glm::vec2(config_.windowSize);
  // Tangents, not angles, grow evenly across a flat image, so they are what gets interpolated.
  // With z at 1, the scaling by aimDistance puts the point at exactly that depth.
  const glm::vec3 rayLocal(std::lerp(std::tan(fov.angleLeft), std::tan(fov.angleRight), uv.x),
                           std::lerp(std::tan(fov.angleUp), std::tan(fov.angleDown), uv.y), 1);
  const glm::vec3 target = frame.head.TransformPoint(rayLocal * config_.aimDistance);
  right.aim = AimAt(right.grip.position, target, right.grip);

  const bool pulling = input_.Held(MouseButton::Left) || input_.Pressed(MouseButton::Left);
  right.indexTrigger = pulling ? 1.0f : 0.0f;
  right.thumbstick = {0, wheelLean_};
  if (input_.Held(Key::Escape) || input_.Pressed(Key::Escape)) right.buttons |= VrButton::Back;

  // Cleared once used, so a caller who wants a pose to last sets it again before every frame.
  headOverride_.reset();
  gripOverride_ = {};
  return frame;
}

}  // namespace platform
