#include "scenes/menus/results_panel.h"

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/leaderboards_panel.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/multiplayer_panels.h"
#include "scenes/menus/stat_gauge.h"
#include "scenes/menus/workout_panel.h"
#include "services/sound/ui_sound_effect_player.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/menu/ui_actions_button.h"
#include "ui/multiplayer/multiplayer_indicators.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/post_training_stats_view.h"
#include "ui/results/post_workout_stats_view.h"

namespace Kit {

namespace {

using Zentri::Kordo::UI::MoveStatsView;

constexpr float kGaugeSide = 330;

}  // namespace

/// A figure over its caption, in a cell of `width`.
engine::Text& Figure(const Panel& row, const std::string& key, const std::string& caption,
                     float width) {
  auto cell = row.Column(caption);
  auto& size = cell.Object().AddComponent<engine::LayoutElement>();
  size.minWidth = size.preferredWidth = width;
  size.flexibleWidth = 0;
  auto& value = cell.Label("", TextRole::Display);
  value.SetAlignment(engine::TextAnchor::MiddleCenter);
  Keep(cell.Label(Localised(key, caption), TextRole::Caption), key, caption)
      .SetAlignment(engine::TextAnchor::MiddleCenter);
  return value;
}

/// A ring per group of moves, each driven by a gauge view.
void MoveGauges(const Panel& panel) {
  auto row = panel.Row("Gauges");
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleCenter;
  for (const auto& group : ResultMoveGroups()) {
    auto& ring = row.RadialGauge(0, "0%", Localised(group.key, group.english));
    if (auto* caption = ring.caption.Get()) Keep(*caption, group.key, group.english);
    auto* size = ring.gameObject.GetComponent<engine::LayoutElement>();
    size->minWidth = size->preferredWidth = size->minHeight = size->preferredHeight = kGaugeSide;
    auto& gauge = ring.gameObject.AddComponent<MoveStatsView>();
    gauge._moves = group.moves;
    gauge._percentageImage = ring.fill;
    gauge._percentageValue = ring.figure;
  }
}

void FiguresAndHitRates(const Panel& figures, const std::array<SessionFigure, 4>& shown) {
  auto numbers = figures.Row("Numbers");
  const float quarter = (kResultsInner - 3 * 16) / 4;
  for (const auto& figure : shown) {
    *figure.label = Figure(numbers, figure.key, figure.caption, quarter);
  }
  Keep(figures.Label(Localised("RESULTS_HITRATE_LABEL", "Hit rate"), TextRole::Headline),
       "RESULTS_HITRATE_LABEL", "Hit rate");
  MoveGauges(figures);
}

Zentri::Kordo::UI::PostWorkoutStatsView& BuildResultsPanel(engine::Transform* parent,
                                                           ResultsPlace place) {
  // After a class it is that class's results; on the menu, the last class played.
  const bool training = place == ResultsPlace::AfterTraining;
  const bool afterClass = place == ResultsPlace::AfterClass || training;
  const std::string titleKey = training     ? "RESULTS_TRAINING_TITLE"
                               : afterClass ? "RESULTS_TITLE"
                                            : "CLASSES_LASTRESULT_BUTTON";
  const std::string title = training     ? "Training complete"
                            : afterClass ? "Class complete"
                                         : "Last class";
  auto panel = Panel::Create(kResultsPanel, {kResultsWidth, 0}, Localised(titleKey, title), parent);
  KeepTitle(panel, titleKey, title);
  auto& view = training ? panel.Add<Zentri::Kordo::UI::PostTrainingStatsView>()
                        : panel.Add<Zentri::Kordo::UI::PostWorkoutStatsView>();
  view.emptyText =
      Keep(panel.EmptyMessage(""), "RESULTS_NORESULT", "No class has been finished yet.");

  auto figures = panel.Column("Figures");
  view.figures = engine::Ref<engine::GameObject>(figures.Object());
  view._ClassNameLabel = figures.Label("", TextRole::Headline);
  FiguresAndHitRates(
      figures,
      {{{"RESULTS_SCORE_LABEL", "Score", &view._ScoreLabel},
        {"RESULTS_CALORIES_LABEL", "Calories", &view._CaloriesLabel},
        {"RESULTS_TIME_LABEL", "Time", &view._TimeLabel},
        {"RESULTS_HIGHESTSTREAK_LABEL", "Highest streak", &view._PreviousHighScoreLabel}}});
  // Training on the player's own songs has no board to stand on.
  if (afterClass && !training) {
    // Where the player stands among everyone who played the class.
    auto& boardTitle =
        Keep(figures.Label(Localised("LEADERBOARDS_TITLE", "Leaderboards"), TextRole::Headline),
             "LEADERBOARDS_TITLE", "Leaderboards");
    auto& board = BuildLeaderboardBoard(figures, kResultsInner, 3);
    board._nameLabel->gameObject.SetActive(false);
    view._leaderboardView = board;
    // After a class in a room, the room's ranking stands in the board's place.
    auto ranking = figures.Column("RoomRanking");
    Keep(ranking.Label(Localised("MULTIPLAYER_RESULTS_RANKING", "The room's ranking"),
                       TextRole::Headline),
         "MULTIPLAYER_RESULTS_RANKING", "The room's ranking");
    BuildRoomRanking(panel, ranking, kResultsInner);
    auto& away = panel.Add<Zentri::MultiplayerUIDisable>();
    away.disabledInMultiplayer = {engine::Ref<engine::GameObject>(boardTitle.gameObject),
                                  engine::Ref<engine::GameObject>(board.gameObject)};
  }

  if (afterClass) {
    auto buttons = panel.Row("Buttons");
    // After a class the panel stands where the menus stand in the lobby, and sounds its button.
    panel.Object().transform.SetLocalPosition(kAfterSessionPosition);
    panel.Add<Zentri::SoundEffects::UISoundEffectInstaller>();
    // Playing again prepares the same class; the workout stays the current workout.
    auto& actions = panel.Add<Zentri::UIActionsButton>();
    auto& again = Keep(buttons.Button(Localised("RESULTS_AGAIN_BUTTON", "Play again"), Icon::Play),
                       "RESULTS_AGAIN_BUTTON", "Play again");
    again.onClick.Add(actions, &Zentri::UIActionsButton::ReplayWorkout);
    Parts::PressSound(again.gameObject, Zentri::SoundEffects::SoundEffectId::Kordo_UISelectPlay);
    // A room plays its class once; playing it again is for a class of one's own.
    if (auto* away = panel.Object().GetComponent<Zentri::MultiplayerUIDisable>()) {
      away->disabledInMultiplayer.emplace_back(again.gameObject);
    }
    auto& done = Keep(buttons.Button(Localised("RESULTS_CONTINUE_BUTTON", "Continue"), Icon::Next,
                                     ButtonStyle::Primary),
                      "RESULTS_CONTINUE_BUTTON", "Continue");
    done.gameObject.name = "Continue";
    done.onClick.Add(view, [&view] { view.SwitchState("GameStateMenu"); });
  } else {
    Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
  }
  // Its captions are laid out once now, behind the loading screen, so that the frame that opens
  // the results renders none of their glyphs.
  for (auto* text : panel.Object().GetComponentsInChildren<engine::Text>(true)) text->Layout();
  return view;
}

}  // namespace Kit
