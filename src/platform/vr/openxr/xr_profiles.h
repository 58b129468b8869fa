// The controllers the game offers bindings for: per interaction profile, which of each hand's
// inputs reads as the game's trigger, grip, thumbstick and Back, and which controller family the
// game should handle it as.
#pragma once

#include <span>
#include <string_view>

#include "platform/vr/vr_frame.h"

namespace platform::xr {

/// The game's actions, each with a path below /user/hand/left or /user/hand/right per profile.
enum class Input { Trigger, Grip, Thumbstick, Back, GripPose, AimPose, Vibration };

struct Binding {
  Input input;
  std::string_view left;  // a path below the left hand, e.g. "input/trigger/value"; empty: none
  std::string_view right;
};

struct InteractionProfile {
  std::string_view path;  // e.g. "/interaction_profiles/khr/simple_controller"
  std::string_view name;  // for the log
  ControllerFamily family;
  std::span<const Binding> bindings;
};

/// Every profile the game suggests bindings for, the most capable first.
std::span<const InteractionProfile> InteractionProfiles();

/// The profile with that path, or null.
const InteractionProfile* FindInteractionProfile(std::string_view path);

}  // namespace platform::xr
