// The words the input layer speaks: buttons, the application's logical buttons, 2D axes and
// controller masks. Every value is the VR runtime's own bit, so the headset back ends hand them
// over unchanged.
#pragma once

#include <cstdint>

#include "platform/vr/vr_controls.h"

namespace Vorta {

// The enum is scoped, so a value becomes a runtime mask only through Bits, and a Button cannot be
// passed by mistake where a Device is expected.
enum class Button : std::uint32_t {
  None = platform::VrButton::None,
  One = platform::VrButton::One,
  Grip = platform::VrButton::Grip,
  Two = platform::VrButton::Two,
  Menu = platform::VrButton::Menu,
  Three = platform::VrButton::Three,
  Four = platform::VrButton::Four,
  DpadUp = platform::VrButton::DpadUp,
  DpadDown = platform::VrButton::DpadDown,
  DpadLeft = platform::VrButton::DpadLeft,
  DpadRight = platform::VrButton::DpadRight,
  Start = platform::VrButton::Start,
  System = platform::VrButton::System,
  Back = platform::VrButton::Back,
  PrimaryTouchpad = platform::VrButton::PrimaryTouchpad,
  SecondaryTouchpad = platform::VrButton::SecondaryTouchpad,
  PrimaryShoulder = platform::VrButton::PrimaryShoulder,
  PrimaryIndexTrigger = platform::VrButton::PrimaryIndexTrigger,
  PrimaryHandTrigger = platform::VrButton::PrimaryHandTrigger,
  PrimaryThumbstick = platform::VrButton::PrimaryThumbstick,
  PrimaryThumbstickUp = platform::VrButton::PrimaryThumbstickUp,
  PrimaryThumbstickDown = platform::VrButton::PrimaryThumbstickDown,
  PrimaryThumbstickLeft = platform::VrButton::PrimaryThumbstickLeft,
  PrimaryThumbstickRight = platform::VrButton::PrimaryThumbstickRight,
  SecondaryShoulder = platform::VrButton::SecondaryShoulder,
  SecondaryIndexTrigger = platform::VrButton::SecondaryIndexTrigger,
  SecondaryHandTrigger = platform::VrButton::SecondaryHandTrigger,
  SecondaryThumbstick = platform::VrButton::SecondaryThumbstick,
  SecondaryThumbstickUp = platform::VrButton::SecondaryThumbstickUp,
  SecondaryThumbstickDown = platform::VrButton::SecondaryThumbstickDown,
  SecondaryThumbstickLeft = platform::VrButton::SecondaryThumbstickLeft,
  SecondaryThumbstickRight = platform::VrButton::SecondaryThumbstickRight,
  Up = platform::VrButton::Up,
  Down = platform::VrButton::Down,
  Left = platform::VrButton::Left,
  Right = platform::VrButton::Right,
  // The runtime back ends pass this on as a mask. InputXR compares buttons for equality, so it
  // answers false for it.
  Any = platform::VrButton::Any,
};

/// The buttons the application asks for, each with the value of its `Button`.
enum class MappedButton : std::uint32_t {
  Trigger = static_cast<std::uint32_t>(Button::PrimaryIndexTrigger),
  Back = static_cast<std::uint32_t>(Button::Back),
  // This is the hand trigger and not Button::Grip: AsButton(MappedButton::Grip) gives
  // Button::PrimaryHandTrigger.
  Grip = static_cast<std::uint32_t>(Button::PrimaryHandTrigger),
};

// The type picks the overload of Get: a Button yields a bool, an Axis2D a glm::vec2. Names such as
// PrimaryThumbstick exist in both enums, but each takes its value from its own runtime set, so the
// numbers must not be exchanged.
enum class Axis2D : std::uint32_t {
  None = platform::VrAxis::None,
  PrimaryThumbstick = platform::VrAxis::PrimaryThumbstick,
  SecondaryThumbstick = platform::VrAxis::SecondaryThumbstick,
  PrimaryTouchpad = platform::VrAxis::PrimaryTouchpad,
  SecondaryTouchpad = platform::VrAxis::SecondaryTouchpad,
  Any = platform::VrAxis::Any,
};

// A value can cover several controllers. Hand is LHand and RHand together, so code that asks
// whether one hand is meant has to test the bit, as SetVibration does; comparing with LHand for
// equality misses Hand.
enum class Device : std::uint32_t {
  None = platform::VrDevice::None,
  LHand = platform::VrDevice::LHand,
  RHand = platform::VrDevice::RHand,
  Hand = platform::VrDevice::Hand,
  Remote = platform::VrDevice::Remote,
  Gamepad = platform::VrDevice::Gamepad,
  // InputSantaCruz::TrackedMask reaches this bit and the next by one multiplication, so the pair
  // must keep the spacing of LHand and RHand.
  LTrackedRemote = platform::VrDevice::LTrackedRemote,
  RTrackedRemote = platform::VrDevice::RTrackedRemote,
  Touchpad = platform::VrDevice::Touchpad,
  // InputXR treats this like Hand; the runtime back ends hand it over for the runtime to resolve.
  Active = platform::VrDevice::Active,
  All = platform::VrDevice::All,
};

constexpr std::uint32_t Bits(Button b) {
  return static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t Bits(MappedButton b) {
  return static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t Bits(Axis2D a) {
  return static_cast<std::uint32_t>(a);
}
constexpr std::uint32_t Bits(Device d) {
  return static_cast<std::uint32_t>(d);
}
// The cast loses nothing because each MappedButton takes its value from a Button. A new entry must
// do the same, or the back ends receive a button they do not know.
constexpr Button AsButton(MappedButton b) {
  return static_cast<Button>(b);
}

/// The enum's name for the log, e.g. "LHand"; the number for a value without one.
const char* DeviceName(Device device);

}  // namespace Vorta
