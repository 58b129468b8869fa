// The slide show of marks that opens the loading view: each logo in turn fades up, stays a while
// and fades away, whatever is loading meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace Vorta {

class FadeAnimController : public engine::Component {
 public:
  float minimumTimeToShowLogo = 3;
  /// The logos in the order they show; each carries an animator with the two states below. They
  /// are not hidden beforehand: the scene builds them hidden.
  std::vector<engine::Ref<engine::GameObject>> anims;
  std::string introName = "FadeInColour";
  std::string outroName = "FadeOutColour";

  void Start() override;
  engine::Routine SlideShow();
};

}  // namespace Vorta
