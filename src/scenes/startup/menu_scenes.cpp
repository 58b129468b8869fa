#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "scenes/menus/class_browser_panel.h"
#include "scenes/menus/environment_panel.h"
#include "scenes/menus/results_panel.h"
#include "scenes/startup/startup_scene.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "services/sound/ui_sound_effect_player.h"
#include "ui/browser/workout_category_details_view.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/post_workout_stats_view.h"

namespace Zentri {
namespace {

/// Menus stand this far in front of the player, at a comfortable reading height.
constexpr glm::vec3 kMenuPosition{0, 1.5f, 2.0f};

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
  auto& menu = engine::CreateObject("MainMenu");
  menu.transform.SetPosition(kMenuPosition);
  menu.AddComponent<engine::Animator>();
  menu.AddComponent<MenuChildSwitch>();
  // Every control of every panel sounds its hover and press, from where the menu stands.
  menu.AddComponent<SoundEffects::UISoundEffectInstaller>();
  menu.AddComponent<SoundEffects::UISoundEffectLocator>();
  engine::CreateObject(std::string(MenuChildSwitch::kRootPanel), &menu.transform);
  Kit::BuildEnvironmentPanel(&menu.transform).SetActive(false);
  Kit::BuildClassBrowser(&menu.transform).gameObject.SetActive(false);
  Kit::BuildResultsPanel(&menu.transform, Kit::ResultsPlace::Menu).gameObject.SetActive(false);
  Kit::BuildStatsPanel(&menu.transform).gameObject.SetActive(false);
}

void BuildNetworkingScene(engine::Scene&) {
  engine::CreateObject("MultiplayerNetworking");
}

}  // namespace Zentri
