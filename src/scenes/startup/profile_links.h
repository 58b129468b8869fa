// What joins the account to the VR layer above it: the platform manager fills the signed-in user
// through PlatformUserLink, ProfileCalibrationLink hands the calibration components the current
// profile's values and takes their changes back into the account, and AccountPauseLink lets the
// pause arbiter write the account when focus is lost.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/platform/platform_user_record.h"

namespace Zentri {

/// Survival's board, which its results are written to.
inline constexpr const char* kSurvivalLeaderboard = "kordo_survival";

/// Sits beside the KordoUser it fills.
class PlatformUserLink : public engine::Component, public Vorta::PlatformUserRecord {
 public:
  void SetUser(std::uint64_t userId, const std::string& userName,
               const std::string& iconId) override;
  const std::string& IconId() const override;
  void SetUserIcon(const platform::UserPicture& picture) override;

  void Awake() override;
  void OnDestroy() override;
};

class ProfileCalibrationLink : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// Copies the current profile's values in and announces them.
  void ProfileChanged();
  /// Copies the values into the current profile; `markDirty` also marks the account changed.
  void StoreValues(bool markDirty);

  Vorta::ProfileCalibration values_;
  bool haveProfile_ = false;
};

class AccountPauseLink : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
};

/// Gives the cues and the gloves the current profile's colour swatch whenever the profile
/// changes; a name the swatch library lacks leaves the colours as they are.
class SwatchLink : public engine::Component {
 public:
  void Awake() override;
};

/// Builds the objects of the account, the signed-in user and their links under "Main".
void BuildProfiles();

}  // namespace Zentri
