#include "ui/multiplayer/arcade_server_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "online/arcade/arcade.h"
#include "session/states/game_state_manager.h"
#include "ui/menu/menu_select_button.h"

namespace Zentri::Arcade {

void ArcadeServerPanelSelector::Start() {
  StartRoutine(SelectWhenListening());
}

engine::Routine ArcadeServerPanelSelector::SelectWhenListening() {
  co_await engine::Until([] { return *Server::instance && (*Server::instance)->port >= 0; });
  // The menu state shows its home panel when it begins; the table comes after that.
  co_await engine::Until([] {
    auto* machine = *GameStateManager::instance;
    auto* state = machine ? machine->activeState() : nullptr;
    return state && state->gameObject.name == "GameStateMenu";
  });
  co_await engine::Seconds(1);
  for (auto* select : engine::World::Current().FindObjectsOfType<MenuSelectButton>()) {
    select->Select(panelId);
  }
  // The scoreboard machine has no headset: the table fills its own screen.
  if (auto* table = engine::World::Current().Find(panelId)) {
    if (auto* canvas = table->GetComponent<engine::Canvas>()) {
      canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
      canvas->SetDirty();
    }
  }
}

}  // namespace Zentri::Arcade
