#include "ui/multiplayer/arcade_server_panel.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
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
  for (auto* table : engine::World::Current().FindObjectsOfType<ArcadeScoreView>(true)) {
    auto* canvas = table->GetComponent<engine::Canvas>();
    if (!canvas) continue;
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    // The whole screen is the table's, square to its edges, however many rows it shows.
    if (auto* fit = table->GetComponent<engine::ContentSizeFitter>()) fit->SetEnabled(false);
    if (auto* face = table->GetComponent<engine::Image>()) {
      face->SetCornerRadius(0);
      face->SetColor(glm::vec4(glm::vec3(face->Color()), 1));
    }
    canvas->SetDirty();
  }
}

}  // namespace Zentri::Arcade
