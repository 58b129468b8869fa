// The runtime's bit masks for buttons, 2D axes and controllers, and the rules that answer a query
// made with them. The input layer above hands these values to the runtime unchanged, so each bit
// here is fixed for good.
//
// A controller reports its own controls under the Primary bits (its index trigger is
// PrimaryIndexTrigger, its first face button One). A query that covers both hands reads them as
// one pad: the left hand keeps the Primary bits, One and Two; the right hand's controls move to
// the Secondary bits, Three and Four. Bits without a side (Start, Back, the D-pad, the four stick
// directions) are shared.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

struct VrButton {
  enum : std::uint32_t {
    None = 0,
    One = 1u << 0,
    Grip = One,
    Two = 1u << 1,
    Menu = Two,
    Three = 1u << 2,
    Four = 1u << 3,
    DpadUp = 1u << 4,
    DpadDown = 1u << 5,
    DpadLeft = 1u << 6,
    DpadRight = 1u << 7,
    Start = 1u << 8,
    System = Start,
    Back = 1u << 9,
    PrimaryTouchpad = 1u << 10,
    SecondaryTouchpad = 1u << 11,
    PrimaryShoulder = 1u << 12,
    PrimaryIndexTrigger = 1u << 13,
    PrimaryHandTrigger = 1u << 14,
    PrimaryThumbstick = 1u << 15,
    PrimaryThumbstickUp = 1u << 16,
    PrimaryThumbstickDown = 1u << 17,
    PrimaryThumbstickLeft = 1u << 18,
    PrimaryThumbstickRight = 1u << 19,
    SecondaryShoulder = 1u << 20,
    SecondaryIndexTrigger = 1u << 21,
    SecondaryHandTrigger = 1u << 22,
    SecondaryThumbstick = 1u << 23,
    SecondaryThumbstickUp = 1u << 24,
    SecondaryThumbstickDown = 1u << 25,
    SecondaryThumbstickLeft = 1u << 26,
    SecondaryThumbstickRight = 1u << 27,
    Up = 1u << 28,
    Down = 1u << 29,
    Left = 1u << 30,
    Right = 1u << 31,
    Any = ~0u,
  };
};

struct VrAxis {
  enum : std::uint32_t {
    None = 0,
    PrimaryThumbstick = 1u << 0,
    SecondaryThumbstick = 1u << 1,
    PrimaryTouchpad = 1u << 2,
    SecondaryTouchpad = 1u << 3,
    Any = ~0u,
  };
};

/// Which controllers a query covers. Both hand bit families (LHand and LTrackedRemote for the left
/// hand, RHand and RTrackedRemote for the right) reach the hand controllers; Active is the one the
/// player used last. No remote, gamepad or touchpad is ever connected.
struct VrDevice {
  enum : std::uint32_t {
    None = 0,
    LHand = 1u << 0,
    RHand = 1u << 1,
    Hand = LHand | RHand,
    Remote = 1u << 2,
    Gamepad = 1u << 4,
    LTrackedRemote = 1u << 24,
    RTrackedRemote = 1u << 25,
    Touchpad = 1u << 27,
    Active = 1u << 31,
    All = ~0u,
  };
};

enum class VrHand : int { Left = 0, Right = 1 };

/// The hand controllers a device mask reaches, indexed by VrHand.
std::array<bool, 2> ReachedHands(std::uint32_t devices, VrHand active);

/// The right hand's own word as it reads in the two-handed pad.
std::uint32_t AsSecondary(std::uint32_t ownButtons);

/// The word a query over `devices` sees, from each hand's own word (zero for a hand that is not
/// connected).
std::uint32_t ButtonsFor(std::uint32_t devices, VrHand active,
                         const std::array<std::uint32_t, 2>& own);

/// What a 2D axis query over `devices` reads: the longest of the thumbsticks that `axes` names,
/// under the same one-pad rule as the buttons. Zero when it names none (no touchpad exists).
glm::vec2 AxisFor(std::uint32_t axes, std::uint32_t devices, VrHand active,
                  const std::array<glm::vec2, 2>& thumbsticks);

/// Adds the bits that a controller's analog values imply to its own word: the triggers, with a
/// little hysteresis against `previous` so a trigger resting on the threshold does not chatter,
/// and the stick directions.
std::uint32_t WithAnalogButtons(std::uint32_t own, std::uint32_t previous, float indexTrigger,
                                float handTrigger, glm::vec2 thumbstick);

/// A trigger counts as pulled at this value and as let go below the lower one.
inline constexpr float kTriggerPress = 0.55f;
inline constexpr float kTriggerRelease = 0.35f;
/// A thumbstick leaning this far sets its direction bit.
inline constexpr float kStickDirection = 0.5f;

}  // namespace platform
