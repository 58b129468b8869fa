// Tells the services below the profiles what the current profile holds, each time it changes:
// the string table its language, the sound effects their volumes, analytics who plays, and the
// content packages the workouts marked new.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "services/sound/volume_profile.h"

namespace Zentri::Profiles {

/// The sound volumes kept in the current profile.
class ProfileVolumes : public SoundEffects::VolumeProfile {
 public:
  std::optional<float> Get(Volume volume) const override;
  void Set(Volume volume, float value) override;
};

class ProfileFollowers : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ProfileChanged();

  ProfileVolumes volumes_;
};

}  // namespace Zentri::Profiles
