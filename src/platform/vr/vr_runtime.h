// The one door to a headset: frames with their predicted poses, the drawn eye images handed back,
// the runtime's notifications, vibration, recentring and the play area. A headset back end, the
// desktop stand-in and the scripted runtime of tests and the driver all sit behind it.
//
// A frame goes BeginFrame (waits for the display, then reads the poses predicted for the moment
// the frame will be shown), drawing, EndFrame. Button queries compare the frame just begun with
// the one before it, so a press is seen in exactly one frame however often it is asked about.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/vr/pose.h"
#include "platform/vr/vr_controls.h"
#include "platform/vr/vr_event.h"
#include "platform/vr/vr_frame.h"

namespace platform {

class VrRuntime {
 public:
  virtual ~VrRuntime() = default;

  virtual std::string_view Name() const = 0;
  virtual ControllerFamily Family() const = 0;
  /// Frames a second of the display.
  virtual float RefreshRate() const = 0;
  /// Width (x) and depth (z) in metres of the free floor around the tracking origin, when the
  /// runtime knows it.
  virtual std::optional<glm::vec2> PlayAreaSize() const = 0;
  /// The next notification, oldest first; none when all have been taken.
  virtual std::optional<VrEvent> PollEvent() = 0;
  /// The images the runtime lends for drawing the frame begun last, one per view, in the views'
  /// order; empty when it lends none (the caller draws where it likes) or the frame should not be
  /// drawn. They are handed back with EndFrame.
  virtual std::span<const EyeImage> EyeImages() const { return {}; }

  /// Waits for the next display frame and returns its state. Throws std::logic_error while the
  /// last frame has not been ended.
  const VrFrame& BeginFrame();
  /// Hands back what was drawn for the frame: nothing, or one image per view. The frame ends even
  /// when the images are refused with std::invalid_argument.
  void EndFrame(std::span<const EyeImage> images = {});
  bool InFrame() const { return inFrame_; }
  /// The state of the frame begun last.
  const VrFrame& Frame() const { return frame_; }

  /// Any of `buttons` is held on any controller `devices` reaches (see vr_controls.h).
  bool Held(std::uint32_t buttons, std::uint32_t devices) const;
  /// Any of `buttons` went down, or up, between the frame before and this one.
  bool WentDown(std::uint32_t buttons, std::uint32_t devices) const;
  bool WentUp(std::uint32_t buttons, std::uint32_t devices) const;
  glm::vec2 Axis(std::uint32_t axes, std::uint32_t devices) const;
  /// The controller that pressed a button last; the right hand until then.
  VrHand ActiveController() const { return active_; }

  /// Starts vibrating `hand` at `amplitude` (0 to 1; 0 stops it) for `duration` seconds (0: the
  /// shortest pulse the controller gives) at `frequency` Hz (0: the controller's own).
  /// Out-of-range values are clamped.
  void Vibrate(VrHand hand, float amplitude, double duration, float frequency = 0);

  /// Makes the floor point below the head the origin and the head's bearing forward, from the
  /// next frame on. Height is kept: the floor never rises or falls.
  void Recenter();

 protected:
  /// Blocks until the display wants the next frame; poses in the runtime's own floor-level space.
  virtual VrFrame WaitFrame() = 0;
  virtual void SubmitFrame(const VrFrame& frame, std::span<const EyeImage> images) = 0;
  virtual void StartVibration(VrHand hand, float amplitude, double duration, float frequency) = 0;

 private:
  std::array<std::uint32_t, 2> Words(bool previous) const;

  VrFrame frame_;
  Pose rawHead_;
  Pose origin_;  // the recentred origin in the runtime's own space
  std::array<std::uint32_t, 2> previousButtons_{};
  VrHand active_ = VrHand::Right;
  bool inFrame_ = false;
};

}  // namespace platform
