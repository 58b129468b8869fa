#include "scenes/menus/pause_menu_panel.h"

#include <cmath>

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/glove_adjustment_panel.h"
#include "scenes/menus/localised.h"
#include "services/sound/ui_sound_effect_player.h"
#include "session/exercise/end_workout_button.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "session/states/game_state_manager.h"
#include "vr/calibration/glove_adjustment.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Kit {
namespace {

using Zentri::GlobalStateTracking;
using Zentri::InGamePauseMenuController;
using Pause = Vorta::GlobalPauseController;

/// The menu stands a little below eye height, at the menu distance, square to the player.
constexpr float kBelowEyes = 0.12f;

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

/// The prepare state that boxes the running mode again from its start; empty in other modes.
std::string RestartState() {
  switch (*GlobalStateTracking::excerciseMode) {
    case GlobalStateTracking::ExcerciseMode::Workout:
      return "GameStateExercisePrepare";
    case GlobalStateTracking::ExcerciseMode::Survival:
      return "GameStateSurvivalPrepare";
    case GlobalStateTracking::ExcerciseMode::Training:
      return "GameStateTrainingPrepare";
    default:
      return {};
  }
}

void Restart() {
  const auto state = RestartState();
  auto* machine = *Zentri::GameStateManager::instance;
  if (state.empty() || !machine) return;
  machine->SwitchState(state);
  Pause::UnPause(Pause::PlayerPaused);
}

}  // namespace

void BuildInGamePauseMenu(Zentri::EventHub& hub) {
  auto& world = engine::World::Current();
  auto& root = world.CreateObject("InGameUI");
  auto& controller = root.AddComponent<InGamePauseMenuController>();
  auto& quit = root.AddComponent<Zentri::EndWorkoutButton>();
  // The menu's controls sound as the main menu's do.
  root.AddComponent<Zentri::SoundEffects::UISoundEffectInstaller>();
  auto& menu = world.CreateObject("InGamePauseMenu", &root.transform);

  auto panel = Panel::Create("PauseMenuPanel", {720, 0}, Localised("INGAME_PAUSE_TITLE", "Paused"),
                             &menu.transform);
  auto& song = panel.Label("", TextRole::Body);
  song.gameObject.name = "INGAME_TRACK_DESCRIPTION";
  song.SetColor(Theme::Current().palette.mutedText);
  auto buttons = panel.Column("Buttons");
  buttons.Button(Localised("INGAME_PAUSE_RESUME", "Resume"), ButtonStyle::Primary)
      .onClick.Add(controller, [] { Pause::UnPause(Pause::PlayerPaused); });
  auto& restart = buttons.Button(Localised("INGAME_PAUSE_RESTART", "Restart"));
  restart.gameObject.name = "RestartButton";
  restart.onClick.Add(controller, Restart);
  buttons.Button(Localised("INGAME_PAUSE_GLOVES", "Adjust gloves"))
      .onClick.Add(controller, &InGamePauseMenuController::StartAdjustment);
  buttons.Button(Localised("INGAME_PAUSE_QUIT", "Quit class"))
      .onClick.Add(quit, &Zentri::EndWorkoutButton::EndWorkout);

  engine::Ref<InGamePauseMenuController> owner(controller);
  auto& gloves = BuildGloveAdjustmentPanel(&menu.transform, [owner] {
    if (auto* c = owner.Get()) c->EndAdjustment();
  });
  gloves.SetActive(false);
  menu.SetActive(false);

  // The rig follows the glove adjustment mode from the menu state.
  if (auto* rig = *Vorta::KordoCameraRig::instance;
      rig && !rig->gameObject.GetComponent<Vorta::GloveAdjustment_Main>()) {
    rig->gameObject.AddComponent<Vorta::GloveAdjustment_Main>();
  }

  engine::Ref<engine::GameObject> shown(menu);
  engine::Ref<engine::GameObject> adjust(gloves);
  engine::Ref<engine::Text> songText(song);
  hub.Link(InGamePauseMenuController::kShowEvent)
      ._stringEvent.Add(controller, [shown, songText](const std::string&) {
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
      });
  hub.Link(InGamePauseMenuController::kHideEvent)
      ._stringEvent.Add(controller, [shown, adjust](const std::string&) {
        if (auto* object = adjust.Get()) object->SetActive(false);
        if (auto* object = shown.Get()) object->SetActive(false);
      });
}

}  // namespace Kit
