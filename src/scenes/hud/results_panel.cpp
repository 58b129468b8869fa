/*
 * Assembles the end-of-class panel and hands its labels to a PostWorkoutStatsView, which receives
 * the figures group and the empty message as separate parts. Fixed words go through Localised,
 * while the labels for results start empty. The two buttons do no work of their own: each raises a
 * named event through EventHub, and whoever listens changes the state.
 */
#include "scenes/hud/results_panel.h"

#include "core/events/event_hub.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/stat_gauge.h"
#include "session/hud/text_views.h"
#include "ui/results/post_workout_stats_view.h"

namespace Zentri::Hud {
namespace {

using Kit::Panel;
using Kit::TextRole;

// Turns a label that already exists into a caption that knows its key, and returns the same label
// so that calls can be nested or their result ignored.
engine::Text& Localised(engine::Text& text, const char* key, const char* english) {
  auto& caption = text.gameObject.AddComponent<HudCaption>();
  caption.key = key;
  caption.fallback = english;
  caption.label = text;
  return text;
}

/// A caption over its figure; returns the figure's label.
engine::Text& Figure(const Panel& row, const char* key, const char* english) {
  // The English caption doubles as the name of the column's object.
  auto column = row.Column(english);
  Localised(column.Label(english, TextRole::Caption), key, english);
  auto& value = column.Label("", TextRole::Headline);
  return value;
}

/// Room between the figures and between the gauges, so their captions never meet.
void Spread(const Panel& row, float spacing) {
  // Works only on a row that has a HorizontalLayoutGroup, so it is used for the gauges; the grid
  // of numbers gets its spacing from its cell size.
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->spacing = spacing;
}

}  // namespace

engine::GameObject& BuildResultsPanel(engine::Transform* parent) {
  auto& root = engine::CreateObject("Results", parent);
  auto panel = Panel::Create("Panel_Results", {1000, 0}, "", &root.transform);
  panel.Object().transform.SetLocalPosition({0, 1.45f, 2.0f});
  // The root is hidden, not the panel, so activating the returned object is enough to show
  // everything below it.
  root.SetActive(false);

  auto& view = panel.Add<Kordo::UI::PostWorkoutStatsView>();
  Localised(panel.Label("Class complete", TextRole::Caption), "RESULTS_TITLE", "Class complete");
  view._ClassNameLabel = panel.Label("", TextRole::Display);

  auto figures = panel.Column("Figures");
  // The title and class name stay outside this group, so the figures and gauges can be hidden
  // without them.
  view.figures = figures.Object();
  // Four figures of one width, so a long caption or time never squeezes its neighbour; tall
  // enough for a caption of two lines over its figure.
  auto numbers = figures.Grid("Numbers", 4, {225, 175});
  view._ScoreLabel = Figure(numbers, "RESULTS_SCORE_LABEL", "Score");
  view._CaloriesLabel = Figure(numbers, "RESULTS_CALORIES_LABEL", "Calories");
  view._TimeLabel = Figure(numbers, "RESULTS_TIME_LABEL", "Time");
  view._PreviousHighScoreLabel = Figure(numbers, "RESULTS_HIGHESTSTREAK_LABEL", "Highest streak");

  Localised(figures.Label("Hit rate", TextRole::Caption), "RESULTS_HITRATE_LABEL", "Hit rate");
  auto gauges = figures.Row("Gauges");
  Spread(gauges, 44);
  const auto& theme = Kit::Theme::Current();
  // The number of gauges follows the list of move groups; a new group gets its gauge here without
  // further wiring.
  for (const auto& group : Kit::ResultMoveGroups()) {
    Kit::BuildMoveGauge(
        gauges.Object().transform, group.moves,
        {.diameter = 140, .background = theme.palette.panel, .caption = group.english});
  }

  view.emptyText = panel.EmptyMessage("No class has been finished yet.");
  // The view already refers to this label; the caption is added to that same object.
  Localised(*view.emptyText, "RESULTS_NORESULT", "No class has been finished yet.");

  auto buttons = panel.Row("Buttons");
  auto& again = buttons.Button("Play again");
  auto& next = buttons.Button("Continue", Kit::ButtonStyle::Primary);
  for (auto* button : {&again, &next}) {
    // The label is a child that the button made, so it is fetched from there, inactive children
    // included. Comparing addresses then tells the two buttons apart and picks the key.
    auto* label = button->gameObject.GetComponentInChildren<engine::Text>(true);
    if (button == &again) Localised(*label, "RESULTS_AGAIN_BUTTON", "Play again");
    if (button == &next) Localised(*label, "RESULTS_CONTINUE_BUTTON", "Continue");
  }
  // Playing again prepares the same class; the workout stays in the current workout.
  again.onClick.Add(view, [] { EventHub::InvokeString("GameStateExercisePrepare"); });
  // The view is passed along as the listener's owner, and the lambda captures nothing, so no
  // reference to this function's locals outlives the call.
  next.onClick.Add(view, [] { EventHub::InvokeString("GameStateMenu"); });
  return root;
}

}  // namespace Zentri::Hud
