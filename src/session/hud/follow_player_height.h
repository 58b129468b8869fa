// Keeps a piece of the HUD at the same height against the player's eyes as it has for a player
// of the default height: it stands as built for that player and rises or sinks with a taller or
// shorter one, as the cue lanes do.
#pragma once

#include "engine/core/component.h"

namespace Zentri {

class FollowPlayerHeight : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  float builtY_ = 0;
};

}  // namespace Zentri
