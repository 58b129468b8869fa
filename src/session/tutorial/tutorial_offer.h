// The home panel's way into the tutorial. A new profile, which has never played, is offered it
// in so many words; afterwards the same button stays for anyone who wants to go over the moves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class TutorialOffer : public engine::Component {
 public:
  /// Shown while the current profile has never played; `returning` otherwise.
  engine::Ref<engine::GameObject> firstPlay;
  engine::Ref<engine::GameObject> returning;

  /// Whether the current profile has never played (true when no account is open yet).
  static bool IsFirstPlay();
  void Refresh();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri
