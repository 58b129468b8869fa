// A real headset through the OpenXR loader, drawn with OpenGL on X11: the session's whole life,
// frames paced by the runtime with poses predicted for their display time, one sRGB swapchain an
// eye, actions for the hand controllers of the common interaction profiles, and vibration.
//
// The runtime's images are lent for one frame: EyeImages() names them between BeginFrame and
// EndFrame while the frame should be drawn, and EndFrame hands them back with the views they
// were drawn from. The session's state changes become the notifications the pause arbiter hears;
// when the runtime asks the game to end, or loses the session, QuitRequested follows.
#pragma once

#include <memory>
#include <string>

#include "platform/gl/gl_context.h"
#include "platform/vr/vr_runtime.h"

namespace platform {

class OpenXrRuntime final : public VrRuntime {
 public:
  /// Starts a session on `context`, which must be current on this thread and come from GLX (the
  /// window's). Null with one line in `error` when there is no runtime, no headset, or the
  /// runtime refuses what the game needs.
  static std::unique_ptr<OpenXrRuntime> Open(GlContext& context, std::string& error);
  ~OpenXrRuntime() override;
  OpenXrRuntime(const OpenXrRuntime&) = delete;
  OpenXrRuntime& operator=(const OpenXrRuntime&) = delete;

  std::string_view Name() const override;
  ControllerFamily Family() const override;
  float RefreshRate() const override;
  std::optional<glm::vec2> PlayAreaSize() const override;
  std::optional<VrEvent> PollEvent() override;
  std::span<const EyeImage> EyeImages() const override;

  /// The session has gone for good (lost, or ended at the runtime's request).
  bool Ended() const;

 protected:
  VrFrame WaitFrame() override;
  void SubmitFrame(const VrFrame& frame, std::span<const EyeImage> images) override;
  void StartVibration(VrHand hand, float amplitude, double duration, float frequency) override;

 private:
  struct State;
  explicit OpenXrRuntime(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace platform
