/*
 * Connects the current profile to sound, content packages, analytics and language. Awake hands out
 * a volume adapter and two callbacks for the new-workout marks; these look the profile up again at
 * each call, so a switch of profile needs no new link. ProfileChanged pushes the rest: the
 * analytics identity, then the language, then a volume event. OnDestroy takes the links and the
 * identity back.
 */
#include "profiles/account/profile_followers.h"

#include "content/packages/dlc_manager.h"
#include "profiles/account/account_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::Profiles {
namespace {

Profile* Current() {
  auto* manager = *AccountManager::instance;
  return manager ? manager->CurrentProfile() : nullptr;
}

// Points at the field itself, so that Get and Set share one mapping from volume to setting.
float* VolumeOf(Profile& profile, SoundEffects::VolumeProfile::Volume volume) {
  using Volume = SoundEffects::VolumeProfile::Volume;
  switch (volume) {
    case Volume::Global:
      return &profile.settings.globalVolume;
    case Volume::SoundEffect:
      return &profile.settings.soundEffectVolume;
    case Volume::Ambient:
      return &profile.settings.ambientVolume;
  }
  return nullptr;
}

}  // namespace

std::optional<float> ProfileVolumes::Get(Volume volume) const {
  auto* profile = Current();
  if (!profile) return std::nullopt;
  return *VolumeOf(*profile, volume);
}

void ProfileVolumes::Set(Volume volume, float value) {
  auto* profile = Current();
  // Without a profile the value is dropped, as there is nowhere to keep it.
  if (!profile) return;
  *VolumeOf(*profile, volume) = value;
  Profile::SaveChanges();
}

void ProfileFollowers::Awake() {
  AccountManager::profileChanged->Add(*this, &ProfileFollowers::ProfileChanged);
  SoundEffects::SoundEffectManager::LinkProfile(&volumes_);
  DLC::DLCManager::newWorkoutMarks = DLC::NewWorkoutMarks{
      .read = []() -> std::optional<std::vector<std::string>> {
        auto* manager = *AccountManager::instance;
        auto* profile = Current();
        // No value means that the marks cannot be told yet, which differs from an empty list, the
        // answer when nothing is new.
        if (!manager || !manager->isReady || !profile) return std::nullopt;
        if (!profile->GetNewWorkoutsList()) {
          // A profile that has never had marks begins with the added packages' classes new.
          const auto* packages = *DLC::DLCManager::instance;
          // Seeding before the packages are initialised could store an incomplete list, and a
          // stored list, even an empty one, stops any later seeding.
          if (!packages || !packages->initialised) return std::nullopt;
          profile->SetNewWorkouts(packages->AddedPackageWorkouts());
        }
        return profile->GetNewWorkoutsList().value_or(std::vector<std::string>{});
      },
      .write =
          [](const std::vector<std::string>& list) {
            if (auto* profile = Current()) profile->SetNewWorkouts(list);
          },
  };
}

void ProfileFollowers::OnDestroy() {
  // The sound side was given a pointer to the volumes_ member, which dies with this component.
  SoundEffects::SoundEffectManager::LinkProfile(nullptr);
  DLC::DLCManager::newWorkoutMarks = DLC::NewWorkoutMarks{};
  Analytics::AnalyticsManager::identity = std::nullopt;
}

void ProfileFollowers::ProfileChanged() {
  auto* manager = *AccountManager::instance;
  auto* profile = Current();
  if (!manager || !profile) return;
  Analytics::AnalyticsManager::identity = Analytics::AnalyticsIdentity{
      .accountId = manager->GetAccount()->accountId,
      .profileId = profile->profileId,
      .locale = profile->settings.locale,
  };
  if (auto* localisation = *Localisation::LocalisationManager::instance) {
    localisation->ProfileChanged(profile->settings.locale);
  }
  volumes_.profileChanged.Invoke();
}

}  // namespace Zentri::Profiles
