// What the profile panel's steppers and labels do with a profile's body data: the limits a value
// stays within, one press up or down, the figures shown, and the names of new profiles. Plain
// functions, so the panel stays thin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Zentri::Profiles {

/// The ranges the panel keeps a profile's values in; the scene may set others.
struct ProfileLimits {
  std::int32_t ageMin = 5;
  std::int32_t ageMax = 120;
  float weightMinKg = 10;
  float weightMaxKg = 400;
  std::int32_t goalMin = 5;  // minutes a day
  std::int32_t goalMax = 120;
};

/// The longest name the keyboard lets a player type for a profile.
inline constexpr int kProfileNameLimit = 12;

/// The weight after one press (`up` or down) in the unit shown; none when the weight is already
/// at or past the limit in that direction.
std::optional<float> StepWeight(float weightKg, bool unitKilograms, bool up,
                                const ProfileLimits& limits);
/// A whole value after one press; none when it is already at or past the limit that way.
std::optional<std::int32_t> StepWithin(std::int32_t value, bool up, std::int32_t min,
                                       std::int32_t max);

/// The kilogram label: the weight rounded to a whole number.
std::string KilogramText(float weightKg);
/// The pound label: the weight in pounds cut to a whole number.
std::string PoundText(float weightKg);

/// The name a new profile starts with: "New" followed by the number of profiles before it.
std::string NewProfileName(std::size_t profilesBefore);
/// Whether another profile fits in an account that holds `profiles`.
bool CanCreateProfile(std::size_t profiles);
/// The library picture a profile shows: its own, or the first when its id is outside the library.
std::size_t IconIndex(std::int32_t iconId, std::size_t librarySize);
/// A typed name as it is stored: spaces trimmed at both ends; none when nothing is left.
std::optional<std::string> CleanProfileName(const std::string& typed);

}  // namespace Zentri::Profiles
