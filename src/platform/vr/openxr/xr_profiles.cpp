#include "platform/vr/openxr/xr_profiles.h"

#include <array>

namespace platform::xr {
namespace {

// The profiles in the order of the table's columns, the most capable first.
enum Column { kTouch, kKnuckles, kWand, kSimple, kColumns };

struct Paths {
  std::string_view left;
  std::string_view right;
};

struct Row {
  Input input;
  std::array<Paths, kColumns> paths;
};

constexpr Paths Both(std::string_view path) {
  return {path, path};
}

// The same path on both hands of every profile.
constexpr std::array<Paths, kColumns> Everywhere(std::string_view path) {
  return {Both(path), Both(path), Both(path), Both(path)};
}

// What each of the game's inputs reads in each profile. The touch controllers' right hand has no
// menu button, so its upper face button stands in; the wand's trackpad serves as its stick; the
// simple controller has a trigger and a menu button, nothing more.
constexpr std::array kTable{
    Row{Input::GripPose, Everywhere("input/grip/pose")},
    Row{Input::AimPose, Everywhere("input/aim/pose")},
    Row{Input::Vibration, Everywhere("output/haptic")},
    Row{Input::Trigger,
        {Both("input/trigger/value"), Both("input/trigger/value"), Both("input/trigger/value"),
         Both("input/select/click")}},
    Row{Input::Grip,
        {Both("input/squeeze/value"), Both("input/squeeze/value"), Both("input/squeeze/click"),
         Both("")}},
    Row{Input::Thumbstick,
        {Both("input/thumbstick"), Both("input/thumbstick"), Both("input/trackpad"), Both("")}},
    Row{Input::Back,
        {Paths{"input/menu/click", "input/b/click"}, Both("input/b/click"),
         Both("input/menu/click"), Both("input/menu/click")}},
};

template <Column column>
constexpr std::array<Binding, kTable.size()> ColumnOf() {
  std::array<Binding, kTable.size()> out{};
  for (size_t row = 0; row < kTable.size(); ++row) {
    const Paths& paths = kTable[row].paths[column];
    out[row] = {kTable[row].input, paths.left, paths.right};
  }
  return out;
}

constexpr auto kTouchBindings = ColumnOf<kTouch>();
constexpr auto kKnucklesBindings = ColumnOf<kKnuckles>();
constexpr auto kWandBindings = ColumnOf<kWand>();
constexpr auto kSimpleBindings = ColumnOf<kSimple>();

constexpr std::array kProfiles{
    InteractionProfile{"/interaction_profiles/oculus/touch_controller", "touch controllers",
                       ControllerFamily::Touch, kTouchBindings},
    InteractionProfile{"/interaction_profiles/valve/index_controller", "knuckle controllers",
                       ControllerFamily::Touch, kKnucklesBindings},
    InteractionProfile{"/interaction_profiles/htc/vive_controller", "wand controllers",
                       ControllerFamily::Vive, kWandBindings},
    InteractionProfile{"/interaction_profiles/khr/simple_controller", "simple controllers",
                       ControllerFamily::Undefined, kSimpleBindings},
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
