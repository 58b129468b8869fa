/*
 * Switches a button off and straight on again, so it ends enabled whatever it was before.
 */
#include "ui/menu/button_reset_fix.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "platform/log/log.h"

namespace Zentri {

void ButtonResetFix::ResetState(engine::Button& button) {
  platform::Log::Info("button name is {}", button.gameObject.name);
  button.SetEnabled(false);
  button.SetEnabled(true);
}

}  // namespace Zentri
