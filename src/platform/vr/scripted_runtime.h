// A VR runtime whose body is set by its caller: tests and the headless driver place the head and
// hands, press buttons, pull triggers and raise notifications, and read back what the game asked
// of it. Nothing about it depends on the machine or the time of day, so a run repeats exactly.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/vr/vr_runtime.h"

namespace platform {

class ScriptedRuntime final : public VrRuntime {
 public:
  struct Config {
    float refreshRate = 72;
    /// One view at the head, or two eyes `eyeDistance` apart along the head's right.
    int viewCount = 1;
    float eyeDistance = 0.063f;
    glm::ivec2 viewSize{1280, 720};
    float verticalFieldOfView = 60;  // degrees; the width follows from viewSize
    float eyeHeight = 1.7f;
    ControllerFamily family = ControllerFamily::Touch;
    std::optional<glm::vec2> playAreaSize = glm::vec2(2, 2);
  };

  /// A vibration as the game asked for it, with the number of the frame it was asked in.
  struct Vibration {
    VrHand hand;
    float amplitude;
    double duration;
    float frequency;
    std::int64_t frame;
  };

  ScriptedRuntime();
  explicit ScriptedRuntime(Config config);

  std::string_view Name() const override { return "scripted"; }
  ControllerFamily Family() const override { return config_.family; }
  float RefreshRate() const override { return config_.refreshRate; }
  float EyeHeight() const { return config_.eyeHeight; }
  std::optional<glm::vec2> PlayAreaSize() const override { return config_.playAreaSize; }
  std::optional<VrEvent> PollEvent() override;

  // What the next frames report. The player starts standing at rest, both controllers on.
  void SetHead(const Pose& head) { head_ = head; }
  /// The aim follows the grip until it is set on its own.
  void SetGrip(VrHand hand, const Pose& grip);
  void SetAim(VrHand hand, const Pose& aim);
  void SetButtons(VrHand hand, std::uint32_t buttons) { Body(hand).buttons = buttons; }
  void Press(VrHand hand, std::uint32_t buttons) { Body(hand).buttons |= buttons; }
  void Release(VrHand hand, std::uint32_t buttons) { Body(hand).buttons &= ~buttons; }
  void SetIndexTrigger(VrHand hand, float value) { Body(hand).indexTrigger = value; }
  void SetHandTrigger(VrHand hand, float value) { Body(hand).handTrigger = value; }
  void SetThumbstick(VrHand hand, glm::vec2 value) { Body(hand).thumbstick = value; }
  void SetConnected(VrHand hand, bool connected) { Body(hand).connected = connected; }
  void SetTracked(VrHand hand, bool tracked) { Body(hand).tracked = tracked; }
  void SetShouldRender(bool shouldRender) { shouldRender_ = shouldRender; }
  void SetPlayAreaSize(std::optional<glm::vec2> size) { config_.playAreaSize = size; }

  /// Queues a notification for PollEvent. Taking the headset off or putting it on also changes
  /// whether the user is present.
  void Raise(VrEvent event);

  const std::vector<Vibration>& Vibrations() const { return vibrations_; }
  /// The images handed back for the frame ended last, and how many frames have been ended.
  const std::vector<EyeImage>& Submitted() const { return submitted_; }
  std::int64_t EndedFrames() const { return endedFrames_; }

 protected:
  VrFrame WaitFrame() override;
  void SubmitFrame(const VrFrame& frame, std::span<const EyeImage> images) override;
  void StartVibration(VrHand hand, float amplitude, double duration, float frequency) override;

 private:
  struct Hand {
    VrControllerState state;
    bool aimSet = false;
  };
  VrControllerState& Body(VrHand hand) { return hands_[static_cast<int>(hand)].state; }

  Config config_;
  Pose head_;
  std::array<Hand, 2> hands_{};
  bool shouldRender_ = true;
  bool userPresent_ = true;
  std::deque<VrEvent> events_;
  std::vector<Vibration> vibrations_;
  std::vector<EyeImage> submitted_;
  std::int64_t begunFrames_ = 0;
  std::int64_t endedFrames_ = 0;
};

}  // namespace platform
