#include "platform/vr/openxr/xr_profiles.h"

#include <array>

namespace platform::xr {
namespace {

constexpr std::array kPoses{
    Binding{Input::GripPose, "input/grip/pose", "input/grip/pose"},
    Binding{Input::AimPose, "input/aim/pose", "input/aim/pose"},
    Binding{Input::Vibration, "output/haptic", "output/haptic"},
};

// A trigger and a menu button, nothing more.
constexpr std::array kSimple{
    kPoses[0],
    kPoses[1],
    kPoses[2],
    Binding{Input::Trigger, "input/select/click", "input/select/click"},
    Binding{Input::Back, "input/menu/click", "input/menu/click"},
};

// Only the left hand has a menu button; the right hand's upper face button stands in for it.
constexpr std::array kTouch{
    kPoses[0],
    kPoses[1],
    kPoses[2],
    Binding{Input::Trigger, "input/trigger/value", "input/trigger/value"},
    Binding{Input::Grip, "input/squeeze/value", "input/squeeze/value"},
    Binding{Input::Thumbstick, "input/thumbstick", "input/thumbstick"},
    Binding{Input::Back, "input/menu/click", "input/b/click"},
};

// The wand's trackpad serves as its stick.
constexpr std::array kWand{
    kPoses[0],
    kPoses[1],
    kPoses[2],
    Binding{Input::Trigger, "input/trigger/value", "input/trigger/value"},
    Binding{Input::Grip, "input/squeeze/click", "input/squeeze/click"},
    Binding{Input::Thumbstick, "input/trackpad", "input/trackpad"},
    Binding{Input::Back, "input/menu/click", "input/menu/click"},
};

constexpr std::array kKnuckles{
    kPoses[0],
    kPoses[1],
    kPoses[2],
    Binding{Input::Trigger, "input/trigger/value", "input/trigger/value"},
    Binding{Input::Grip, "input/squeeze/value", "input/squeeze/value"},
    Binding{Input::Thumbstick, "input/thumbstick", "input/thumbstick"},
    Binding{Input::Back, "input/b/click", "input/b/click"},
};

constexpr std::array kProfiles{
    InteractionProfile{"/interaction_profiles/oculus/touch_controller", "touch controllers",
                       ControllerFamily::Touch, kTouch},
    InteractionProfile{"/interaction_profiles/valve/index_controller", "knuckle controllers",
                       ControllerFamily::Touch, kKnuckles},
    InteractionProfile{"/interaction_profiles/htc/vive_controller", "wand controllers",
                       ControllerFamily::Vive, kWand},
    InteractionProfile{"/interaction_profiles/khr/simple_controller", "simple controllers",
                       ControllerFamily::Undefined, kSimple},
};

}  // namespace

std::span<const InteractionProfile> InteractionProfiles() {
  return kProfiles;
}

const InteractionProfile* FindInteractionProfile(std::string_view path) {
  for (const auto& profile : kProfiles) {
    if (profile.path == path) return &profile;
  }
  return nullptr;
}

}  // namespace platform::xr
