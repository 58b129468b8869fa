// Gives a button back its resting look. A button whose press hides its own panel keeps its
// pressed or highlighted look until the pointer next passes over it; this clears it at once.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace Zentri {

class ButtonResetFix : public engine::Component {
 public:
  /// Disables and re-enables the button, which drops its pressed and highlighted state.
  void ResetState(engine::Button& button);
};

}  // namespace Zentri
