// On the scoreboard machine: once the arcade server listens, the menu shows its table.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Zentri::Arcade {

class ArcadeServerPanelSelector : public engine::Component {
 public:
  std::string panelId = "ArcadeServerPanel";
  void Start() override;

 private:
  engine::Routine SelectWhenListening();
};

}  // namespace Zentri::Arcade
