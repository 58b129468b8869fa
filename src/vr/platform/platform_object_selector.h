// Lets one scene serve every headset: once the headset kind is known, each listed object stays
// (active or not, perhaps renamed) or is removed, as its record says for that kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Vorta {

class PlatformObjectSelector : public engine::Component {
 public:
  struct UIPlatformSelection {
    engine::Ref<engine::GameObject> uiPanel;
    bool showInDefault = false;  // any headset but the two below
    bool showInPSVR = false;
    bool showInSantaCruz = false;  // the standalone headset
    bool startActive = true;
    std::string renameTo;  // empty keeps the name
  };

  std::vector<UIPlatformSelection> platformSelections;

  void Start() override;

 private:
  engine::Routine Choose();
};

}  // namespace Vorta
