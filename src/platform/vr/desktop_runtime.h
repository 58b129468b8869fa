// A window standing in for a headset, from the keyboard and mouse: the player stands at a given
// height looking ahead, right-drag turns the head, the mouse points the right hand's laser, the
// left button pulls its trigger, the wheel leans its thumbstick and Esc presses Back. Every key
// stays in the input state for the game to read as well.
//
// BeginFrame does not wait: the window's buffer swap paces the frames.
//
// Whatever moves the body more than that (keys that punch, block or dodge) overrides the head and
// hand poses from above, one frame at a time, starting from the rest poses this class offers.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "platform/vr/pose.h"
#include "platform/vr/vr_runtime.h"
#include "platform/window/input_state.h"

namespace platform {

class DesktopRuntime final : public VrRuntime {
 public:
  struct Config {
    float eyeHeight = 1.7f;
    glm::ivec2 windowSize{1280, 720};
    float verticalFieldOfView = 60;  // degrees
    float degreesPerPixel = 0.2f;    // of head turn while right-dragging
    float pitchLimit = 80;           // degrees up or down
    /// Metres in front of the eye at which the laser crosses the ray under the mouse pointer.
    float aimDistance = 2;
    float wheelStep = 0.5f;     // thumbstick lean per wheel notch
    float wheelEasing = 0.12f;  // seconds in which the lean falls to about a third
    /// Seconds on a steady clock; the machine's own when empty.
    std::function<double()> now{};
  };

  static constexpr float kRefreshRate = 72;

  /// `input` is the window's, filled before each BeginFrame; it must outlive the runtime.
  explicit DesktopRuntime(const InputState& input);
  DesktopRuntime(const InputState& input, Config config);

  std::string_view Name() const override { return "desktop"; }
  ControllerFamily Family() const override { return ControllerFamily::Undefined; }
  float RefreshRate() const override { return kRefreshRate; }
  std::optional<glm::vec2> PlayAreaSize() const override { return std::nullopt; }
  std::optional<VrEvent> PollEvent() override;

  /// The view follows the window's shape and the mouse maps onto it.
  void SetWindowSize(glm::ivec2 size);
  /// Where the laser meets the pointer's ray, e.g. the distance of what lies under the mouse.
  void SetAimDistance(float metres);
  /// The window's focus and close button, reported as the headset's.
  void SetWindowFocus(bool focused);
  void RequestQuit();

  /// The head as mouse look leaves it, and the fists in guard facing the same way.
  Pose RestHead() const;
  Pose RestGrip(VrHand hand) const;
  /// Poses for the next frame only, in place of the rest poses. The right hand's laser still
  /// points at the mouse from wherever the hand is, through whatever the head sees.
  void OverrideHead(const Pose& head) { headOverride_ = head; }
  void OverrideGrip(VrHand hand, const Pose& grip) { gripOverride_[static_cast<int>(hand)] = grip; }

  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }

 protected:
  VrFrame WaitFrame() override;
  void SubmitFrame(const VrFrame&, std::span<const EyeImage>) override {}
  void StartVibration(VrHand, float, double, float) override {}

 private:
  FieldOfView Fov() const;

  const InputState& input_;
  Config config_;
  float yaw_ = 0;
  float pitch_ = 0;
  float wheelLean_ = 0;
  glm::vec2 pointer_;
  bool focused_ = true;
  std::optional<Pose> headOverride_;
  std::array<std::optional<Pose>, 2> gripOverride_{};
  std::deque<VrEvent> events_;
};

}  // namespace platform
