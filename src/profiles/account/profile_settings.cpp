/*
 * Turns a gender into its name and restores the glove calibration from the default fields kept
 * beside it.
 */
#include "profiles/account/profile_settings.h"

namespace Zentri::Profiles {

std::string ToString(Gender gender) {
  switch (gender) {
    case Gender::Male:
      return "Male";
    case Gender::Female:
      return "Female";
    case Gender::Other:
      return "Other";
  }
  // A value outside the enum, such as 7, comes back as its number, "7".
  return std::to_string(static_cast<int>(gender));
}

void ProfileSettingsKordo::ResetGloves() {
  leftController_offset = default_leftController_offset;
  leftController_lea = default_leftController_lea;
  rightController_offset = default_rightController_offset;
  rightController_lea = default_rightController_lea;
}

}  // namespace Zentri::Profiles
