#include "ui/multiplayer/arcade_server_panel.h"

#include "engine/core/world.h"
#include "online/arcade/arcade.h"
#include "ui/menu/menu_select_button.h"

namespace Zentri::Arcade {

void ArcadeServerPanelSelector::Start() {
  StartRoutine(SelectWhenListening());
}

engine::Routine ArcadeServerPanelSelector::SelectWhenListening() {
  co_await engine::Until([] { return *Server::instance && (*Server::instance)->port >= 0; });
  for (auto* select : engine::World::Current().FindObjectsOfType<MenuSelectButton>()) {
    select->Select(panelId);
  }
}

}  // namespace Zentri::Arcade
