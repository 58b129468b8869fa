// The logo slide show of the loading view: each logo comes in, stays at least a while and
// until the game's content has loaded, then goes out; once the account is there too the menu is
// put on its first panel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace Zentri {

class SplashController : public engine::Component {
 public:
  float minimumTimeToShowLogo = 3;
  /// The logos in the order they show; each carries an animator with the two states below.
  std::vector<engine::Ref<engine::GameObject>> anims;
  std::string introName = "SplashIn";
  std::string outroName = "SplashOut";
  /// The panel the menu goes to at the end; empty goes back to the panel before.
  std::string SwitchToDefault;

  engine::Routine StartSlideShow();
  void Start() override;
};

}  // namespace Zentri
