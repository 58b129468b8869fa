/*
 * Builds the panel shown after a survival run and gives its parts to a PostSurvivalStatsView. The
 * view gets the message for when there is no run and, separately, the column of figures with its
 * four labels. Below them one button replays the workout and the other switches the game to its
 * menu state.
 */
#include "scenes/menus/survival_results_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/results_panel.h"
#include "services/sound/ui_sound_effect_player.h"
#include "session/states/game_state_manager.h"
#include "ui/menu/ui_actions_button.h"
#include "ui/results/post_survival_stats_view.h"

namespace Kit {

Zentri::Kordo::UI::PostSurvivalStatsView& BuildSurvivalResultsPanel(engine::Transform* parent) {
  auto panel = Panel::Create(kSurvivalResultsPanel, {kResultsWidth, 0},
                             Localised("SURVIVAL_RESULTS_TITLE", "Survival over"), parent);
  KeepTitle(panel, "SURVIVAL_RESULTS_TITLE", "Survival over");
  panel.Object().transform.SetLocalPosition(kAfterSessionPosition);
  panel.Add<Zentri::SoundEffects::UISoundEffectInstaller>();
  auto& view = panel.Add<Zentri::Kordo::UI::PostSurvivalStatsView>();
  view.emptyText =
      Keep(panel.EmptyMessage(""), "SURVIVAL_RESULTS_NONE", "No survival run has ended yet.");

  auto figures = panel.Column("Figures");
  // The figures and gauges share a column of their own, so the view can hold them as one object
  // apart from the message.
  view.figures = engine::Ref<engine::GameObject>(figures.Object());
  // Each entry pairs a key and its English text with the view's slot for that label. The last one
  // puts the highest streak into _PreviousHighScoreLabel, whatever that name suggests.
  FiguresAndHitRates(
      figures,
      {{{"SURVIVAL_TIME_LABEL", "Time survived", &view._TimeLabel},
        {"RESULTS_SCORE_LABEL", "Score", &view._ScoreLabel},
        {"RESULTS_CALORIES_LABEL", "Calories", &view._CaloriesLabel},
        {"RESULTS_HIGHESTSTREAK_LABEL", "Highest streak", &view._PreviousHighScoreLabel}}});

  auto buttons = panel.Row("Buttons");
  auto& actions = panel.Add<Zentri::UIActionsButton>();
  auto& again = Keep(buttons.Button(Localised("SURVIVAL_AGAIN_BUTTON", "Try again"), Icon::Play),
                     "SURVIVAL_AGAIN_BUTTON", "Try again");
  again.onClick.Add(actions, &Zentri::UIActionsButton::ReplayWorkout);
  Parts::PressSound(again.gameObject, Zentri::SoundEffects::SoundEffectId::Kordo_UISelectPlay);
  auto& done = Keep(buttons.Button(Localised("RESULTS_CONTINUE_BUTTON", "Continue"), Icon::Next,
                                   ButtonStyle::Primary),
                    "RESULTS_CONTINUE_BUTTON", "Continue");
  done.gameObject.name = "Continue";
  // The state machine is looked up on the press; without one the button does nothing.
  done.onClick.Add(view, [] {
    if (auto* machine = *Zentri::GameStateManager::instance) machine->SwitchState("GameStateMenu");
  });
  return view;
}

}  // namespace Kit
