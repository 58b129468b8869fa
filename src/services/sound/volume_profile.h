// The sound volumes follow the current profile, which lives on a floor above this one: that floor
// implements this link over its account manager and hands it to SoundEffectManager::LinkProfile.
#pragma once

#include <optional>

#include "engine/core/event.h"

namespace Zentri::SoundEffects {

class VolumeProfile {
 public:
  enum class Volume { Global, SoundEffect, Ambient };

  virtual ~VolumeProfile() = default;

  /// The current profile's stored value; none without an account manager or a current profile.
  virtual std::optional<float> Get(Volume volume) const = 0;
  /// Copies the value into the current profile and marks the account changed; does nothing
  /// without an account manager or a current profile.
  virtual void Set(Volume volume, float value) = 0;

  /// Raised by the implementer each time the account manager reports a profile change.
  engine::Event<> profileChanged;
};

}  // namespace Zentri::SoundEffects
