#include "engine/core/world.h"
#include "scenes/menus/main_menu.h"
#include "scenes/startup/home_button.h"
#include "scenes/startup/startup_scene.h"

namespace Zentri {
namespace {

/// Menus stand this far in front of the player, at a comfortable reading height.
constexpr glm::vec3 kMenuPosition{0, 1.5f, 2.0f};

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
  BuildMainMenu(kMenuPosition);
  BuildHomeButton();
}

void BuildNetworkingScene(engine::Scene&) {
  engine::CreateObject("MultiplayerNetworking");
}

}  // namespace Zentri
