// What the VR runtime tells about one display frame: when it will be shown, whether to draw it,
// and where the head, the eyes and both hand controllers are at that moment.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "platform/vr/pose.h"
#include "platform/vr/vr_controls.h"

namespace platform {

/// One eye, or the single view of a flat screen.
struct VrView {
  Pose pose;
  FieldOfView fieldOfView;
  glm::ivec2 recommendedSize{0};  // pixels of the image the runtime would like for it
};

/// One hand controller. A disconnected controller reads as all zero; an untracked one keeps its
/// last poses.
struct VrControllerState {
  bool connected = false;
  bool tracked = false;
  Pose grip;                  // the fist around the handle: where a glove sits
  Pose aim;                   // the pointing ray: forward is where a laser goes
  std::uint32_t buttons = 0;  // the controller's own word of VrButton bits
  float indexTrigger = 0;     // 0 .. 1
  float handTrigger = 0;      // 0 .. 1
  glm::vec2 thumbstick{0};    // -1 .. 1, y up
};

/// Every pose is predicted for `predictedDisplayTime`, in the runtime's floor-level space: the
/// origin on the floor, y up.
struct VrFrame {
  static constexpr int kMaxViews = 2;

  double predictedDisplayTime = 0;  // seconds on the runtime's clock
  double displayPeriod = 1.0 / 72;  // seconds between frames
  /// False while the runtime shows nothing of the game; the frame must still be ended.
  bool shouldRender = true;
  /// The headset is on someone's head.
  bool userPresent = true;
  Pose head;                              // between the eyes
  std::array<VrView, kMaxViews> views{};  // with two, the left eye first
  int viewCount = 1;
  std::array<VrControllerState, 2> controllers{};

  std::span<const VrView> Views() const { return {views.data(), static_cast<size_t>(viewCount)}; }
  const VrControllerState& Controller(VrHand hand) const {
    return controllers[static_cast<int>(hand)];
  }
  VrControllerState& Controller(VrHand hand) { return controllers[static_cast<int>(hand)]; }
};

/// A drawn eye image handed back to the runtime: an OpenGL texture name and its size in pixels.
struct EyeImage {
  std::uint32_t texture = 0;
  glm::ivec2 size{0};
};

/// The controllers' families, as the game tells them apart for per-family handling.
enum class ControllerFamily : int {
  Undefined = 0,
  Vive = 1,
  Touch = 2,
  WMR = 3,
  SantaCruz = 4,
  PSVR = 5,
};

}  // namespace platform
