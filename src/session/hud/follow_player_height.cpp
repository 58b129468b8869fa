/*
 * Shifts the object vertically each frame by the difference between the player's height and the
 * standard one.
 */
#include "session/hud/follow_player_height.h"

#include <cmath>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "rhythm/cues/cue_session.h"

namespace Zentri {

void FollowPlayerHeight::Awake() {
  builtY_ = transform.LocalPosition().y;
}

void FollowPlayerHeight::LateUpdate() {
  auto* constants = *Constants::instance;
  const float standard = constants ? constants->DEFAULTHEIGHT : 1.66f;
  // As the lanes reckon it.
  const float height =
      constants && constants->constantHeight ? 1.6f : Kordo::CueSession::Get().PlayerHeight();
  // Added to the built height, not the current one, so lifts never pile up: 1.6 against 1.66 puts
  // an object built at 1.00 at 0.94.
  const float lift = height - standard;
  glm::vec3 at = transform.LocalPosition();
  if (std::abs(at.y - (builtY_ + lift)) < 1e-5f) return;
  at.y = builtY_ + lift;
  transform.SetLocalPosition(at);
}

}  // namespace Zentri
