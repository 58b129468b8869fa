// The cue showcase: with `--set cueShowcase` the game flies every kind of cue at the player, one
// look after the other (neon, spooky, winter), on a dark practice floor in place of the locker
// room. A sparring partner's gloves play the punches and blocks through the same contacts and
// rules as the player's, so hits burst; dodges and squats are left to the player, and a still
// player sees the miss vignette. Score, stance, power and messages show as in a class.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace Zentri::Kordo::CueScene {

inline constexpr const char* kCueShowcaseScene = "CueShowcase";

void BuildCueShowcaseScene(engine::Scene& scene);

/// In the main scene: loads the showcase once the menu stands, when the switch is on.
class CueShowcaseStarter : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine WaitAndLoad();
};

}  // namespace Zentri::Kordo::CueScene
