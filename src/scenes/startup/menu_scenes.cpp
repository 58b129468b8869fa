#include "engine/core/world.h"
#include "online/presence/pluto_interface.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "scenes/menus/main_menu.h"
#include "scenes/menus/multiplayer_panels.h"
#include "scenes/startup/home_button.h"
#include "scenes/startup/startup_scene.h"
#include "ui/multiplayer/multiplayer_friends.h"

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
  auto& networking = engine::CreateObject("MultiplayerNetworking");
  networking.AddComponent<MultiplayerNetworkManager>();
  networking.AddComponent<PlutoInterface>();
  networking.AddComponent<MultiplayerInviteSystem>();
  Kit::BuildMultiplayerScoreBoard();
}

}  // namespace Zentri
