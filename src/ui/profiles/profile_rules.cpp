/*
 * Holds the arithmetic and text rules of the profile panel as functions without state. The
 * steppers answer with a new value, or with nothing when the press must not change anything, so a
 * caller can tell a refused press from an accepted one.
 */
#include "ui/profiles/profile_rules.h"

#include <cmath>

#include "core/tools/format.h"
#include "profiles/account/account.h"

namespace Zentri::Profiles {

std::optional<float> StepWeight(float weightKg, bool unitKilograms, bool up,
                                const ProfileLimits& limits) {
  // Only the limit in the direction of the press is tested, so a weight already outside the range
  // can still be stepped back towards it.
  if (up ? weightKg >= limits.weightMaxKg : weightKg <= limits.weightMinKg) return std::nullopt;
  // A press in the pound unit moves the weight by one pound.
  const float step = unitKilograms ? 1.0f : Tools::Format::LbsToKg(1);
  return up ? weightKg + step : weightKg - step;
}

std::optional<std::int32_t> StepWithin(std::int32_t value, bool up, std::int32_t min,
                                       std::int32_t max) {
  if (up ? value >= max : value <= min) return std::nullopt;
  return up ? value + 1 : value - 1;
}

std::string KilogramText(float weightKg) {
  return std::to_string(static_cast<long long>(std::lround(weightKg)));
}

std::string PoundText(float weightKg) {
  return std::to_string(static_cast<long long>(std::trunc(Tools::Format::KgToLbs(weightKg))));
}

std::string NewProfileName(std::size_t profilesBefore) {
  return "New" + std::to_string(profilesBefore);
}

bool CanCreateProfile(std::size_t profiles) {
  return profiles < static_cast<std::size_t>(Account::kMaxProfiles);
}

std::size_t IconIndex(std::int32_t iconId, std::size_t librarySize) {
  // An empty library also gives 0, so a caller must check that there is a picture before it
  // indexes with the result.
  if (iconId < 0 || static_cast<std::size_t>(iconId) >= librarySize) return 0;
  return static_cast<std::size_t>(iconId);
}

std::optional<std::string> CleanProfileName(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  // An empty name and one of spaces alone both end here. For " Al B " first is 1 and last is 4, so
  // four characters are kept, the inner space among them.
  if (first == std::string::npos) return std::nullopt;
  const auto last = typed.find_last_not_of(' ');
  return typed.substr(first, last - first + 1);
}

}  // namespace Zentri::Profiles
