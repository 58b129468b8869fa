/*
 * Builds two panels, one for the general boards with a picker of classes, the other for a single
 * class, and opens the second on demand. Both draw their tables with BuildLeaderboardBoard, which
 * leaves a hidden row in each board as the pattern for its entries. A press in the picker, or a
 * call for the current class, ends in ShowClassLeaderboards, which selects the class panel by name
 * and hands the workout to its view.
 */
#include "scenes/menus/leaderboards_panel.h"

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_buttons.h"
#include "session/stats/current_workout.h"
#include "ui/leaderboards/class_board_picker.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/leaderboards/workout_leaderboards_view.h"

namespace Kit {

namespace {

using Zentri::Leaderboards::LeaderboardEntryView;
using Zentri::Leaderboards::LeaderboardView;

constexpr float kBoardWidth = 1240;

// Reuses a LayoutElement the object already has, so that two never compete over its size. Minimum
// and preferred are set alike, so a crowded row cannot squeeze the object below `width`; only a
// `flexible` above 0 lets it grow.
void Width(engine::GameObject& object, float width, float flexible = 0) {
  auto* size = object.GetComponent<engine::LayoutElement>();
  if (!size) size = &object.AddComponent<engine::LayoutElement>();
  size->minWidth = size->preferredWidth = width;
  size->flexibleWidth = flexible;
}

/// The player's own row wears the accent behind its figures.
engine::GameObject& OwnRowMark(engine::GameObject& row) {
  const auto& theme = Theme::Current();
  auto& mark = engine::World::Current().CreateObject("OwnRow", &row.transform);
  auto& rect = mark.AddComponent<engine::RectTransform>();
  // Pinned to the row's left edge and stretched over its full height: the anchors span 0 to 1
  // upwards, so the size adds only a width.
  rect.SetAnchors({0, 0}, {0, 1});
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta({theme.spacing.tight, 0});
  // The row is a horizontal layout group; without this the stripe would be laid out as one more
  // column and push the figures aside.
  mark.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& stripe = mark.AddComponent<engine::Image>();
  stripe.SetColor(theme.palette.accent);
  stripe.SetCornerRadius(theme.radii.control / 3);
  stripe.raycastTarget = false;
  mark.SetActive(false);
  return mark;
}

/// One row: rank, picture, player, score.
void RowTemplate(const Panel& rows, LeaderboardView& view, float width) {
  // `width` is the width of one grid cell, not of the whole board, so the score's share stays in
  // proportion when the board has several columns.
  const auto& theme = Theme::Current();
  auto row = rows.Row("EntryTemplate");
  auto& face = row.Object().AddComponent<engine::Image>();
  face.SetColor(theme.palette.raised);
  face.SetCornerRadius(theme.radii.control);
  face.raycastTarget = false;
  auto* layout = row.Object().GetComponent<engine::HorizontalLayoutGroup>();
  layout->padding = {theme.spacing.loose, theme.spacing.normal, 4, 4};
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  auto& entry = row.Add<LeaderboardEntryView>();

  auto& rank = row.Label("", TextRole::Headline);
  rank.SetColor(theme.palette.accentHover);
  Width(rank.gameObject, theme.FontSize(TextRole::Headline) * 1.2f);
  auto& picture = row.IconImage(Icon::Person, theme.ControlHeight() * 0.62f);
  picture.SetColor(theme.palette.mutedText);
  // Half of the picture's side, 0.31 against 0.62 of the control height, which rounds the square
  // into a circle: a side of 62 gets a radius of 31.
  picture.SetCornerRadius(theme.ControlHeight() * 0.31f);
  auto& name = row.Label("", TextRole::Body);
  name.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  // The name takes what the rank, the picture and the score leave.
  Width(name.gameObject, 0, 1);
  auto& score = row.Label("", TextRole::Headline);
  score.SetAlignment(engine::TextAnchor::MiddleRight);
  // A score stays on one line, however many digits it has.
  score.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  // Three tenths of the cell: 372 in a single column 1240 wide.
  Width(score.gameObject, width * 0.3f);

  entry._rank = rank;
  entry._profileImage = picture;
  entry._name = name;
  entry._score = score;
  entry._ownRowMark = OwnRowMark(row.Object());
  view._leaderboardEntryViewProto = row.Object();
  // Hidden once the entry view knows its parts, so the empty pattern never shows as a row.
  row.Object().SetActive(false);
}

/// A figure over its caption.
engine::Text& Figure(const Panel& column, const std::string& key, const std::string& caption) {
  // The caption serves twice, as the cell's object name and as the English words for `key`. The
  // number reads 0 until the caller's view writes to the returned text.
  auto cell = column.Column(caption);
  auto& value = cell.Label("0", TextRole::Display);
  value.SetAlignment(engine::TextAnchor::MiddleCenter);
  Keep(cell.Label(Localised(key, caption), TextRole::Caption), key, caption)
      .SetAlignment(engine::TextAnchor::MiddleCenter);
  return value;
}

/// The catalogue's classes a page at a time; each opens its own board.
void ClassPicker(const Panel& panel) {
  constexpr int kColumns = 2, kRows = 3;
  const auto& theme = Theme::Current();
  // The gaps come off before dividing: with a spacing of 20, two columns get (1240 - 20) / 2 = 610
  // each.
  const float cell = (kBoardWidth - (kColumns - 1) * theme.spacing.tight) / kColumns;
  auto grid = panel.Grid("ClassBoards", kColumns, {cell, theme.ControlHeight()});
  auto& picker = grid.Add<Zentri::Kordo::UI::ClassBoardPicker>();
  std::vector<engine::Ref<engine::GameObject>> rows;
  // A fixed set of six buttons serves every page. `slot` is a place on the page, 0 to 5, and
  // matches the button's index in picker.buttons, so the order of filling matters.
  for (int slot = 0; slot < kColumns * kRows; ++slot) {
    auto& button = grid.Button("Class");
    picker.buttons.emplace_back(button);
    rows.emplace_back(button.gameObject);
    button.onClick.Add(picker, [&picker, slot] { picker.Choose(slot); });
  }
  // The pager takes over the list of slots; `rows` must not be used after this.
  auto& pager = panel.Pager(std::move(rows));
  // Picker and pager drive each other: the pager says which item a page starts at, and the picker
  // says how many items there are to page through.
  pager.onPageShown.Add(picker, [&picker](int first) { picker.SetPage(first); });
  picker.onListChanged = [&pager](int count) { pager.SetItemCount(count); };
  picker.onChosen.Add(picker, [](auto workout) { ShowClassLeaderboards(std::move(workout)); });
}

}  // namespace

// Makes an empty board and returns its view for the caller to feed or to keep as a pattern. The
// caller must pass at least one column, since the cell width is divided by it.
LeaderboardView& BuildLeaderboardBoard(const Panel& parent, float width, int columns) {
  const auto& theme = Theme::Current();
  auto board = parent.Column("Board");
  Width(board.Object(), width);
  auto& view = board.Add<LeaderboardView>();
  view._nameLabel = board.Label("", TextRole::Headline);
  view.emptyText =
      board.EmptyMessage(Localised("LEADERBOARD_EMPTY", "No scores on this board yet."));
  Keep(*view.emptyText, "LEADERBOARD_EMPTY", "No scores on this board yet.");
  // One column takes the whole width, as there is no gap to subtract; each further column costs
  // one gap.
  const float cell = (width - (columns - 1) * theme.spacing.tight) / columns;
  auto rows = board.Grid("Rows", columns, {cell, theme.ControlHeight() * 0.9f});
  rows.Object().GetComponent<engine::GridLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  view._leaderboardEntryRoot = rows.Object();
  RowTemplate(rows, view, cell);
  return view;
}

void BuildLeaderboardsPanel(engine::Transform* parent) {
  auto panel = Panel::Create(kLeaderboardsPanel, {kBoardWidth + 80, 0},
                             Localised("LEADERBOARDS_TITLE", "Leaderboards"), parent);
  KeepTitle(panel, "LEADERBOARDS_TITLE", "Leaderboards");
  auto& view = panel.Add<Zentri::Leaderboards::LeaderboardPanelView>();
  auto boards = panel.Column("Boards");
  view._leaderboardViewsRoot = boards.Object();
  auto& proto = BuildLeaderboardBoard(boards, kBoardWidth);
  // This board is a pattern handed to the view along with the root it sits under, and is switched
  // off so that it does not show itself.
  view._leaderboardPrototype = proto.gameObject;
  proto.gameObject.SetActive(false);
  Keep(panel.Label(Localised("LEADERBOARDS_CLASS_HINT",
                             "Each class has a board of its own: choose a class to see it."),
                   TextRole::Caption),
       "LEADERBOARDS_CLASS_HINT", "Each class has a board of its own: choose a class to see it.")
      .SetColor(Theme::Current().palette.mutedText);
  ClassPicker(panel);
  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
}

// The panel for one class: its name, the player's two best scores, then the board for everyone. It
// is built without a class; ShowClassLeaderboards supplies one through the WorkoutLeaderboardsView
// added here, which reaches the other views through the references set below.
void BuildClassLeaderboardsPanel(engine::Transform* parent) {
  const auto& theme = Theme::Current();
  auto panel = Panel::Create(kClassLeaderboardsPanel, {kBoardWidth + 80, 0},
                             Localised("LEADERBOARDS_TITLE", "Leaderboards"), parent);
  KeepTitle(panel, "LEADERBOARDS_TITLE", "Leaderboards");
  auto& view = panel.Add<Zentri::Kordo::UI::WorkoutLeaderboardsView>();
  view.workoutName = panel.Label("", TextRole::Headline);
  view.workoutName->SetColor(theme.palette.accentHover);

  auto mine = panel.Row("MyScores");
  mine.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleCenter;
  auto& scores = mine.Add<Zentri::Kordo::UI::MyScoresView>();
  scores.bestToday = Figure(mine, "LEADERBOARDS_BESTTODAY_LABEL", "Your best today");
  scores.bestAlltime = Figure(mine, "LEADERBOARDS_BESTEVER_LABEL", "Your best ever");
  view.myScoresView = scores;

  Keep(panel.Label(Localised("LEADERBOARDS_EVERYONE_LABEL", "Every player"), TextRole::Headline),
       "LEADERBOARDS_EVERYONE_LABEL", "Every player");
  auto& global = panel.Add<Zentri::Kordo::UI::GlobalLeaderboardView>();
  auto& board = BuildLeaderboardBoard(panel, kBoardWidth);
  // The class's name heads the panel already.
  board._nameLabel->gameObject.SetActive(false);
  global._leaderboardView = board;
  view.globalLeaderboardView = global;
  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
}

void ShowClassLeaderboards(
    std::shared_ptr<const Zentri::WorkoutDefinition::WorkoutPlaylist> workout) {
  auto* menus = *Zentri::MenuChildSwitch::instance;
  // Tested before the selection, so a missing menu or class leaves the player on the panel already
  // open.
  if (!menus || !workout) return;
  menus->Select(kClassLeaderboardsPanel);
  // Found among the menu's children by the same constant that named the panel when it was built;
  // the two must stay alike, or the panel gets no class.
  if (auto* panel = menus->transform.Find(kClassLeaderboardsPanel)) {
    if (auto* view = panel->gameObject.GetComponent<Zentri::Kordo::UI::WorkoutLeaderboardsView>()) {
      view->Set(std::move(workout));
    }
  }
}

void ShowCurrentClassLeaderboards() {
  // Does nothing when there is no current workout object; an empty `_workout` is turned away by
  // the check in ShowClassLeaderboards.
  if (auto* current = *Zentri::CurrentWorkout::instance) ShowClassLeaderboards(current->_workout);
}

}  // namespace Kit
