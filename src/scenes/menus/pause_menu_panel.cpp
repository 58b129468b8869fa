#include "scenes/menus/pause_menu_panel.h"

#include "scenes/menus/mode_words.h"

#include <cmath>
#include <memory>

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/glove_adjustment_panel.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_panels.h"
#include "scenes/menus/settings_panel.h"
#include "services/sound/ui_sound_effect_player.h"
#include "session/exercise/end_workout_button.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "session/states/game_state_manager.h"
#include "ui/menu/button_reset_fix.h"
#include "ui/menu/menu_appear_animation_controller.h"
#include "ui/menu/ui_actions_button.h"
#include "vr/calibration/glove_adjustment.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Kit {
namespace {

using Zentri::InGamePauseMenuController;
using Pause = Vorta::GlobalPauseController;

/// The menu stands a little below eye height, at the menu distance, square to the player.
constexpr float kBelowEyes = 0.12f;
/// The settings are taller and wider than the pause panel: raised by this much, their foot
/// stays above the power meter that stands before the player's right hip.
constexpr float kSettingsLift = 0.22f;

void PlaceBeforePlayer(engine::Transform& menu) {
  auto* rig = *Vorta::KordoCameraRig::instance;
  auto* head = rig ? rig->hmd.Get() : nullptr;
  if (!head) return;
  const float yaw = head->transform.EulerAnglesWorld().y;
  const glm::vec3 ahead{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
  menu.SetPosition(head->transform.Position() + ahead * kMenuDistance -
                   glm::vec3(0, kBelowEyes, 0));
  menu.SetRotation(engine::Euler(0, yaw, 0));
}

std::string CurrentSong() {
  auto* machine = *Zentri::GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  return state ? state->currentSongDescription : std::string();
}

}  // namespace

void BuildInGamePauseMenu(Zentri::EventHub& hub) {
  auto& world = engine::World::Current();
  auto& root = world.CreateObject("InGameUI");
  auto& controller = root.AddComponent<InGamePauseMenuController>();
  auto& quit = root.AddComponent<Zentri::EndWorkoutButton>();
  // The menu's controls sound as the main menu's do.
  root.AddComponent<Zentri::SoundEffects::UISoundEffectInstaller>();
  auto& actions = root.AddComponent<Zentri::UIActionsButton>();
  auto& resetFix = root.AddComponent<Zentri::ButtonResetFix>();
  auto& menu = world.CreateObject("InGamePauseMenu", &root.transform);
  // It steps forward each time it is called up; the game is paused, so on unscaled time.
  auto& animator = menu.AddComponent<engine::Animator>();
  animator.unscaledTime = true;
  animator.SetController(Zentri::AppearController(1));
  auto& appear = menu.AddComponent<Zentri::MenuAppearAnimationController>();

  auto panel = Panel::Create("PauseMenuPanel", {720, 0}, Localised("INGAME_PAUSE_TITLE", "Paused"),
                             &menu.transform);
  // The menu is built once with the gym; its words follow a language chosen later.
  KeepTitle(panel, "INGAME_PAUSE_TITLE", "Paused");
  auto& song = panel.Label("", TextRole::Body);
  song.gameObject.name = "INGAME_TRACK_DESCRIPTION";
  song.SetColor(Theme::Current().palette.mutedText);
  auto buttons = panel.Column("Buttons");
  const auto MenuButton = [&buttons](
                              const char* key, const char* english,
                              ButtonStyle style = ButtonStyle::Secondary) -> engine::Button& {
    return Keep(buttons.Button(Localised(key, english), style), key, english);
  };
  MenuButton("INGAME_PAUSE_RESUME", "Resume", ButtonStyle::Primary).onClick.Add(controller, [] {
    Pause::UnPause(Pause::PlayerPaused);
  });
  auto& restart = MenuButton("INGAME_PAUSE_RESTART", "Restart");
  restart.gameObject.name = "RestartButton";
  restart.onClick.Add(actions, [&actions, &resetFix, &restart] {
    // The menu hides at once; the button must not come back pressed the next time it shows.
    resetFix.ResetState(restart);
    actions.RestartWorkout();
  });
  MenuButton("INGAME_PAUSE_GLOVES", "Adjust gloves")
      .onClick.Add(controller, &InGamePauseMenuController::StartAdjustment);
  auto& settingsButton = MenuButton("SETTINGS_TITLE", "Settings");
  settingsButton.gameObject.name = "PauseSettings";
  auto& quitButton = buttons.Button(Localised("INGAME_PAUSE_QUIT", "Quit class"));
  quitButton.gameObject.name = "QuitButton";
  quitButton.onClick.Add(quit, &Zentri::EndWorkoutButton::EndWorkout);
  if (auto* label = quitButton.gameObject.GetComponentInChildren<engine::Text>()) {
    menu.AddComponent<ModeWords>().entries.push_back(
        {engine::Ref<engine::Text>(*label),
         {"INGAME_PAUSE_QUIT", "Quit class"},
         {"INGAME_PAUSE_QUIT_SURVIVAL", "Quit survival"},
         {"INGAME_PAUSE_QUIT_TRAINING", "Quit training"},
         {"INGAME_PAUSE_QUIT_TUTORIAL", "Quit tutorial"}});
  }

  engine::Ref<InGamePauseMenuController> owner(controller);
  auto& gloves = BuildGloveAdjustmentPanel(&menu.transform, [owner] {
    if (auto* c = owner.Get()) c->EndAdjustment();
  });
  gloves.SetActive(false);

  // The settings stand in the pause panel's place and give it back with OK.
  engine::Ref<engine::GameObject> pausePanel(panel.Object());
  auto settingsPanel = std::make_shared<engine::Ref<engine::GameObject>>();
  const auto showSettings = [pausePanel, settingsPanel](bool shown) {
    if (auto* object = settingsPanel->Get()) object->SetActive(shown);
    if (auto* object = pausePanel.Get()) object->SetActive(!shown);
  };
  *settingsPanel = engine::Ref<engine::GameObject>(BuildSettingsPanel(
      &menu.transform, SettingsPlace::PauseMenu, [showSettings] { showSettings(false); }));
  (*settingsPanel)->transform.SetLocalPosition({0, kSettingsLift, 0});
  (*settingsPanel)->SetActive(false);
  settingsButton.onClick.Add(controller, [showSettings] { showSettings(true); });
  menu.SetActive(false);

  // The rig follows the glove adjustment mode from the menu state.
  if (auto* rig = *Vorta::KordoCameraRig::instance;
      rig && !rig->gameObject.GetComponent<Vorta::GloveAdjustment_Main>()) {
    rig->gameObject.AddComponent<Vorta::GloveAdjustment_Main>();
  }

  engine::Ref<engine::GameObject> shown(menu);
  engine::Ref<engine::GameObject> adjust(gloves);
  engine::Ref<engine::Text> songText(song);
  engine::Ref<Zentri::MenuAppearAnimationController> appearing(appear);
  hub.Link(InGamePauseMenuController::kShowEvent)
      ._stringEvent.Add(controller, [shown, songText, appearing](const std::string&) {
        auto* object = shown.Get();
        if (!object) return;
        if (auto* text = songText.Get()) {
          // Before the first song (during get-ready) there is nothing to name.
          const auto song = CurrentSong();
          text->SetText(song);
          text->gameObject.SetActive(!song.empty());
        }
        PlaceBeforePlayer(object->transform);
        object->SetActive(true);
        if (auto* animation = appearing.Get()) animation->PlayAnim();
      });
  hub.Link(InGamePauseMenuController::kHideEvent)
      ._stringEvent.Add(controller, [shown, adjust, showSettings](const std::string&) {
        if (auto* object = adjust.Get()) object->SetActive(false);
        showSettings(false);
        if (auto* object = shown.Get()) object->SetActive(false);
      });
}

}  // namespace Kit
