/*
 * Answers button and stick queries from plain values, with no state of its own. ReachedHands turns
 * a device mask into hands, and ButtonsFor and AxisFor both build on it, so they agree on when two
 * hands read as one pad. WithAnalogButtons works earlier in the path: it completes a controller's
 * own word, under the Primary bits, before such a word is queried.
 */
#include "platform/vr/vr_controls.h"

#include <utility>

namespace platform {
namespace {

constexpr int kLeft = static_cast<int>(VrHand::Left);
constexpr int kRight = static_cast<int>(VrHand::Right);

// Each Primary control of a hand and where it moves in the two-handed pad.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 11> kPrimaryToSecondary{{
    {VrButton::One, VrButton::Three},
    {VrButton::Two, VrButton::Four},
    {VrButton::PrimaryTouchpad, VrButton::SecondaryTouchpad},
    {VrButton::PrimaryShoulder, VrButton::SecondaryShoulder},
    {VrButton::PrimaryIndexTrigger, VrButton::SecondaryIndexTrigger},
    {VrButton::PrimaryHandTrigger, VrButton::SecondaryHandTrigger},
    {VrButton::PrimaryThumbstick, VrButton::SecondaryThumbstick},
    {VrButton::PrimaryThumbstickUp, VrButton::SecondaryThumbstickUp},
    {VrButton::PrimaryThumbstickDown, VrButton::SecondaryThumbstickDown},
    {VrButton::PrimaryThumbstickLeft, VrButton::SecondaryThumbstickLeft},
    {VrButton::PrimaryThumbstickRight, VrButton::SecondaryThumbstickRight},
}};

// Between the two thresholds the earlier state decides: 0.4 keeps a pulled trigger pulled but does
// not pull a released one. Exactly 0.35 lets go.
bool Pulled(float value, bool wasPulled) {
  return value >= kTriggerPress || (wasPulled && value > kTriggerRelease);
}

}  // namespace

std::array<bool, 2> ReachedHands(std::uint32_t devices, VrHand active) {
  std::array<bool, 2> reached{
      (devices & (VrDevice::LHand | VrDevice::LTrackedRemote)) != 0,
      (devices & (VrDevice::RHand | VrDevice::RTrackedRemote)) != 0,
  };
  // Active adds a hand to those named outright, so LHand with Active reaches both when the right
  // hand is active.
  if (devices & VrDevice::Active) reached[static_cast<int>(active)] = true;
  return reached;
}

std::uint32_t AsSecondary(std::uint32_t ownButtons) {
  std::uint32_t moved = 0;
  std::uint32_t primaries = 0;
  // Gathers the known Primary bits along the way so that they can be cleared below; otherwise a
  // right-hand One would read as both One and Three.
  for (const auto& [primary, secondary] : kPrimaryToSecondary) {
    primaries |= primary;
    if (ownButtons & primary) moved |= secondary;
  }
  // Bits outside the table pass through: One with Back (0x201) becomes Three with Back (0x204).
  return moved | (ownButtons & ~primaries);
}

std::uint32_t ButtonsFor(std::uint32_t devices, VrHand active,
                         const std::array<std::uint32_t, 2>& own) {
  const auto reached = ReachedHands(devices, active);
  // The right hand moves to the Secondary bits only here; reached alone, it keeps its Primary
  // bits.
  if (reached[kLeft] && reached[kRight]) return own[kLeft] | AsSecondary(own[kRight]);
  if (reached[kLeft]) return own[kLeft];
  if (reached[kRight]) return own[kRight];
  return 0;
}

glm::vec2 AxisFor(std::uint32_t axes, std::uint32_t devices, VrHand active,
                  const std::array<glm::vec2, 2>& thumbsticks) {
  const auto reached = ReachedHands(devices, active);
  glm::vec2 best{0};
  auto consider = [&best](glm::vec2 value) {
    // Squared lengths give the same order without a root. The comparison is strict, so on a tie
    // the left stick, considered first, stays.
    if (glm::dot(value, value) > glm::dot(best, best)) best = value;
  };
  if (reached[kLeft] && reached[kRight]) {
    if (axes & VrAxis::PrimaryThumbstick) consider(thumbsticks[kLeft]);
    if (axes & VrAxis::SecondaryThumbstick) consider(thumbsticks[kRight]);
  } else if (axes & VrAxis::PrimaryThumbstick) {
    // At most one hand is reached here, and either answers to the Primary axis; the Secondary axis
    // alone reads zero.
    for (int hand : {kLeft, kRight}) {
      if (reached[hand]) consider(thumbsticks[hand]);
    }
  }
  return best;
}

std::uint32_t WithAnalogButtons(std::uint32_t own, std::uint32_t previous, float indexTrigger,
                                float handTrigger, glm::vec2 thumbstick) {
  if (Pulled(indexTrigger, previous & VrButton::PrimaryIndexTrigger)) {
    own |= VrButton::PrimaryIndexTrigger;
  }
  if (Pulled(handTrigger, previous & VrButton::PrimaryHandTrigger)) {
    own |= VrButton::PrimaryHandTrigger;
  }
  // The directions have no hysteresis, and a diagonal sets two: (0.6, 0.6) gives up and right.
  // Each sets both its Primary bit and the shared one.
  if (thumbstick.y >= kStickDirection) own |= VrButton::PrimaryThumbstickUp | VrButton::Up;
  if (thumbstick.y <= -kStickDirection) own |= VrButton::PrimaryThumbstickDown | VrButton::Down;
  if (thumbstick.x <= -kStickDirection) own |= VrButton::PrimaryThumbstickLeft | VrButton::Left;
  if (thumbstick.x >= kStickDirection) own |= VrButton::PrimaryThumbstickRight | VrButton::Right;
  return own;
}

}  // namespace platform
