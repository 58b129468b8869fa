#include "scenes/menus/main_menu.h"
#include "scenes/menus/multiplayer_panels.h"
#include "scenes/menus/news_panel.h"

#include "core/constants/constants.h"
#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_browser_panel.h"
#include "scenes/menus/class_of_the_day_panel.h"
#include "scenes/menus/environment_panel.h"
#include "scenes/menus/leaderboards_panel.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/menu_panels.h"
#include "scenes/menus/playlist_panel.h"
#include "scenes/menus/profile_panel.h"
#include "scenes/menus/results_panel.h"
#include "scenes/menus/settings_panel.h"
#include "scenes/menus/showcase_panel.h"
#include "scenes/menus/stats_panel.h"
#include "scenes/menus/trainers_panel.h"
#include "scenes/menus/training_prep_panel.h"
#include "scenes/menus/workout_panel.h"
#include "scenes/popups/popup_panels.h"
#include "services/popups/dialogue_popup_manager.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "services/sound/ui_sound_effect_player.h"
#include "ui/menu/exit_game.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/menu/hide_ui.h"
#include "ui/menu/input_event_listener.h"
#include "ui/menu/menu_select_button.h"
#include "ui/multiplayer/arcade_client_view.h"
#include "ui/playlists/playlist_manager_view.h"
#include "ui/settings/initial_settings_view.h"
#include "ui/settings/lobby_lighting.h"

namespace Zentri {

namespace {

/// The popup stands a little nearer than the panels, so it is in front of whichever shows.
constexpr glm::vec3 kPopupOffset{0, 0.05f, -0.25f};
constexpr int kPopupSortingOrder = 10;

}  // namespace

const std::vector<MenuPanel>& MainMenuPanels() {
  static const std::vector<MenuPanel> panels{
      {std::string(MenuChildSwitch::kRootPanel), BuildHomePanel},
      {"Panel_HELP", BuildHelpPanel},
      {"Panel_CREDITS", BuildCreditsPanel},
      {Kit::kShowcasePanel, [](engine::Transform& menu) { Kit::BuildShowcasePanel(&menu); }},
      {Kit::kClassBrowserPanel, [](engine::Transform& menu) { Kit::BuildClassBrowser(&menu); }},
      {"Panel_ENVIRONMENT", [](engine::Transform& menu) { Kit::BuildEnvironmentPanel(&menu); }},
      {Kit::kResultsPanel,
       [](engine::Transform& menu) { Kit::BuildResultsPanel(&menu, Kit::ResultsPlace::Menu); }},
      {Kit::kStatsPanel, [](engine::Transform& menu) { Kit::BuildStatsPanel(&menu); }},
      {Kit::kWorkoutsPanel, [](engine::Transform& menu) { Kit::BuildWorkoutList(&menu); }},
      {Kit::kBestPanel, [](engine::Transform& menu) { Kit::BuildBestList(&menu); }},
      {Kit::kTrainersPanel, [](engine::Transform& menu) { Kit::BuildTrainersPanel(&menu); }},
      {Kit::kProfilePanel, [](engine::Transform& menu) { Kit::BuildProfilePanel(&menu); }},
      {Kit::kSettingsPanel, [](engine::Transform& menu) { Kit::BuildSettingsPanel(&menu); }},
      {Kit::kFirstRunPanel, [](engine::Transform& menu) { Kit::BuildFirstRunPanel(&menu); }},
      {Kit::kPlaylistPanel, [](engine::Transform& menu) { Kit::BuildPlaylistPanel(&menu); }},
      {Zentri::Kordo::PlaylistManagerView::kPreparePanel,
       [](engine::Transform& menu) { Kit::BuildTrainingPrepPanel(&menu); }},
      {Kit::kActivityPanel, [](engine::Transform& menu) { Kit::BuildActivityPanel(&menu); }},
      {Kit::kLeaderboardsPanel,
       [](engine::Transform& menu) { Kit::BuildLeaderboardsPanel(&menu); }},
      {Kit::kClassLeaderboardsPanel,
       [](engine::Transform& menu) { Kit::BuildClassLeaderboardsPanel(&menu); }},
      {Kit::kMultiplayerPanel, [](engine::Transform& menu) { Kit::BuildMultiplayerPanel(&menu); }},
      {Kit::kArcadeServerPanel,
       [](engine::Transform& menu) { Kit::BuildArcadeServerPanel(&menu); }},
      {Zentri::Arcade::ArcadeClientView::kPanel,
       [](engine::Transform& menu) { Kit::BuildArcadeClientPanel(&menu); }},
      {Kit::kNewsPanel, [](engine::Transform& menu) { Kit::BuildNewsPanel(&menu); }},
      {Kit::kMultiplayerRoomPanel,
       [](engine::Transform& menu) { Kit::BuildMultiplayerRoomPanel(&menu); }},
  };
  return panels;
}

const std::vector<HomeTileBuilder>& HomeTiles() {
  static const std::vector<HomeTileBuilder> tiles{
      [](const Kit::Panel& slot) { Kit::BuildClassOfTheDay(slot); },
  };
  return tiles;
}

void BuildMainMenu(glm::vec3 position) {
  auto& menu = engine::CreateObject("MainMenu");
  menu.transform.SetPosition(position);
  menu.AddComponent<GlobalUISettings>();

  std::vector<std::string> ids;
  for (const auto& panel : MainMenuPanels()) ids.push_back(panel.id);
  auto& switcher = menu.AddComponent<MenuChildSwitch>();
  switcher.menuControllerSteam = MenuPanelController(ids, Kit::kMetresPerUnit);
  menu.AddComponent<engine::Animator>();
  menu.AddComponent<MenuPanelShower>().panelIds = ids;
  BuildMainButtons(menu.transform);
  for (const auto& panel : MainMenuPanels()) {
    panel.build(menu.transform);
    // The home panel shows first; the others wait for their trigger.
    if (auto* built = menu.transform.Find(panel.id); built && panel.id != ids.front()) {
      built->gameObject.SetActive(false);
    }
  }

  // What the panels' buttons call.
  menu.AddComponent<MenuSelectButton>();
  menu.AddComponent<ExitGame>();
  menu.AddComponent<InitialSettingsView>().profileDetailsPanel = Kit::kFirstRunPanel;
  menu.AddComponent<LobbyLighting>();
  // Back (Esc on the desktop) goes to the panel before.
  auto& back = menu.AddComponent<InputEventListener>();
  back.inputFlag = Vorta::MappedButton::Back;
  // Only in the lobby: during a session Back pauses, and the hidden menu must stay hidden.
  back.OnInputEvent.Add(switcher, [&switcher, &menu] {
    if (*GlobalStateTracking::globalState != GlobalStateTracking::GlobalStates::Lobby) return;
    // A question waiting for its answer takes Back as its second option (No, Keep, Cancel), or
    // as closing it when it has only one; the panel behind stays where it is.
    if (auto* popups = *Kordo::DialoguePopupManager::instance; popups && !popups->finished) {
      if (popups->option2Store.empty()) {
        popups->Close();
      } else {
        popups->ChooseOption2();
      }
      return;
    }
    if (!Kit::SettingsTakeBack(menu)) switcher.SelectPrevious();
  });
  menu.AddComponent<HideUI>();
  menu.AddComponent<MenuPopupGuard>();

  // Every control of every panel sounds its hover and press, from where the menu stands.
  menu.AddComponent<SoundEffects::UISoundEffectInstaller>();
  menu.AddComponent<SoundEffects::UISoundEffectLocator>();

  // The one question popup, out of the panels' reach so it also shows during a workout.
  auto& popups = engine::CreateObject("DialoguePopupManager");
  popups.AddComponent<Kordo::DialoguePopupManager>();
  popups.transform.SetPosition(position + kPopupOffset);
  popups.AddComponent<FindDialogue>();
  auto& dialogue = Kit::BuildYesNoDialogue(&popups.transform);
  // Canvases draw in their sorting order before their distance: the popup goes over the panels.
  if (auto* canvas = dialogue.canvas.Get()) canvas->sortingOrder = kPopupSortingOrder;
  // Solid, so the panel behind does not show through the question.
  if (auto* face = dialogue.gameObject.GetComponent<engine::Image>()) {
    glm::vec4 colour = face->Color();
    colour.a = 1;
    face->SetColor(colour);
  }
}

}  // namespace Zentri
