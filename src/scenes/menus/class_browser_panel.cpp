/*
 * Builds the class browser and wires its tabs, tile grid, pager and footer to one
 * WorkoutCategoryDetailsView. A tab's press sends its category to the view's UpdateFilters; the
 * view's onCategoryShown comes back to recolour the tabs and set the pager's heading, and
 * onListChanged gives the pager its item count. The pager in turn tells the view what to show
 * through onPageShown. The footer buttons leave the view alone and open other panels through
 * MenuChildSwitch.
 */
#include "scenes/menus/class_browser_panel.h"

#include <array>
#include <utility>

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/new_marks.h"
#include "scenes/menus/results_panel.h"
#include "scenes/menus/trainers_panel.h"
#include "scenes/menus/workout_panel.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_category_details_view.h"

namespace Kit {

namespace {

using Zentri::Kordo::UI::CategoryLabelText;
using Zentri::Kordo::UI::CategoryName;
using Zentri::Kordo::UI::WorkoutCategories;
using Zentri::Kordo::UI::WorkoutCategoryDetailsView;

// Four columns by two rows make the eight tiles of a page. The panel's width is worked out from
// the columns as well, so changing them resizes the whole panel.
constexpr int kColumns = 4;
constexpr int kRows = 2;

/// Two rows of category buttons: every class and what a class leaves out (with survival, which
/// asks before it starts), then the lengths.
constexpr std::array kContentTabs{WorkoutCategories::ALL, WorkoutCategories::Beginner,
                                  WorkoutCategories::NoSquats, WorkoutCategories::NoJumps,
                                  WorkoutCategories::Survival};
constexpr std::array kLengthTabs{WorkoutCategories::VeryShort, WorkoutCategories::Short,
                                 WorkoutCategories::Medium, WorkoutCategories::Long,
                                 WorkoutCategories::VeryLong};

/// The key and English text of a category's button.
std::pair<std::string, std::string> TabText(WorkoutCategories category) {
  // Survival's caption is chosen here and does not go through CategoryLabelText, so its button's
  // wording is changed on this line.
  if (category == WorkoutCategories::Survival) return {"CLASSES_SURVIVAL_LABEL", "Survival"};
  const auto text = CategoryLabelText(category);
  return {std::string(text.key), std::string(text.fallback)};
}

/// The button of the category shown wears the accent.
void Mark(engine::Button& tab, bool selected) {
  const auto& theme = Theme::Current();
  if (auto* face = tab.targetGraphic.Get()) {
    face->SetColor(selected ? theme.palette.accent : theme.palette.raised);
  }
  // The tints change together with the face, so that hover and press shades suit the colour now
  // under them.
  tab.colors = selected ? theme.PrimaryTints() : theme.SecondaryTints();
  if (auto* label = tab.gameObject.GetComponentInChildren<engine::Text>(true)) {
    label->SetColor(selected ? theme.palette.onAccent : theme.palette.text);
  }
}

// Adds one category button wired both ways: a press asks the view for the category, and the
// highlight changes only when the view reports which category it shows, not on the press itself.
void AddTab(const Panel& row, WorkoutCategoryDetailsView& view, WorkoutCategories category) {
  const auto [key, english] = TabText(category);
  auto& tab = Keep(row.Button(Localised(key, english)), key, english);
  tab.gameObject.name = std::string("Category ") + std::string(CategoryName(category));
  const int value = static_cast<int>(category);
  tab.onClick.Add(view, [&view, value] { view.UpdateFilters(value); });
  // Survival's button returns before subscribing, so Mark never touches it and it keeps the look
  // the row gave it.
  if (category == WorkoutCategories::Survival) return;
  // The handler keeps a Ref and tests it on each call, so a tab that can no longer be reached is
  // skipped.
  engine::Ref<engine::Button> shown(tab);
  view.onCategoryShown.Add(tab, [shown, category](WorkoutCategories current) {
    if (auto* button = shown.Get()) Mark(*button, current == category);
  });
}

}  // namespace

WorkoutCategoryDetailsView& BuildClassBrowser(engine::Transform* parent) {
  const auto& theme = Theme::Current();
  // The grid's tiles, the gaps between them and the padding at both sides: with tiles 440 wide
  // that is 1760 plus three tight gaps plus two paddings.
  const float width = kColumns * kClassTileSize.x + (kColumns - 1) * theme.spacing.tight +
                      2 * theme.spacing.panelPadding;
  auto panel =
      Panel::Create(kClassBrowserPanel, {width, 0}, Localised("CLASSES_TITLE", "Classes"), parent);
  KeepTitle(panel, "CLASSES_TITLE", "Classes");
  auto& view = panel.Add<WorkoutCategoryDetailsView>();

  auto contents = panel.Row("Contents");
  for (const auto category : kContentTabs) AddTab(contents, view, category);
  auto lengths = panel.Row("Lengths");
  // Both rows listen to the same event, so showing Long accents its tab and sets the other eight
  // subscribed tabs back to the raised look, whichever row they are in.
  for (const auto category : kLengthTabs) AddTab(lengths, view, category);

  view.emptyText = panel.EmptyMessage("");
  // The message starts blank and hidden; the view holds the reference through which it can be
  // filled and shown.
  view.emptyText->gameObject.SetActive(false);

  auto grid = panel.Grid("Classes", kColumns, kClassTileSize);
  // The number of tiles is fixed here, however long the list is. The pager receives them as its
  // rows in the order they were added to the grid.
  std::vector<engine::Ref<engine::GameObject>> rows;
  for (int i = 0; i < kColumns * kRows; ++i) rows.emplace_back(BuildClassTile(grid).gameObject);
  view.paginationContent = engine::Ref<engine::GameObject>(grid.Object());

  auto& pager = panel.Pager(std::move(rows));
  // The label names the category before its pages, and so needs more room than the numbers.
  if (auto* size = pager.label->gameObject.GetComponent<engine::LayoutElement>()) {
    // Minimum and preferred width are both ten times the body font size, so a tight row cannot
    // squeeze the label below what a long category name was given.
    size->preferredWidth = size->minWidth = theme.FontSize(TextRole::Body) * 10;
  }
  view.onCategoryShown.Add(pager, [&pager, &view](WorkoutCategories category) {
    pager.heading = view.GetCatagoryLocalisedString(category);
  });
  view.onListChanged.Add(pager, [&pager](int count) { pager.SetItemCount(count); });
  pager.onPageShown.Add(view, [&view](int first) { view.SetPage(first); });

  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
  auto footer = panel.Row("Footer");
  // The last class's results and the statistics, a press away from the classes.
  const auto open = [](const char* id) {
    // The switch is looked up at each press, not while building, so the panel can be built before
    // one exists; a press without one does nothing. The closure keeps only the pointer `id`, so
    // pass constants that outlive the button.
    return [id] {
      if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select(id);
    };
  };
  Keep(footer.Button(Localised("CLASSES_LASTRESULT_BUTTON", "Last class"), Icon::Star),
       "CLASSES_LASTRESULT_BUTTON", "Last class")
      .onClick.Add(view, open(kResultsPanel));
  auto& stats = Keep(footer.Button(Localised("STATS_TITLE", "Statistics"), Icon::Flame),
                     "STATS_TITLE", "Statistics");
  stats.gameObject.name = "StatsButton";
  stats.onClick.Add(view, open(kStatsPanel));
  auto& every = Keep(footer.Button(Localised("WORKOUTS_TITLE", "Every class"), Icon::Music),
                     "WORKOUTS_TITLE", "Every class");
  every.onClick.Add(view, open(kWorkoutsPanel));
  TagNewClasses(every);
  Keep(footer.Button(Localised("TRAINERS_TITLE", "Trainers"), Icon::Person), "TRAINERS_TITLE",
       "Trainers")
      .onClick.Add(view, open(kTrainersPanel));
  // The four share the row's width, as the filters above them do.
  for (auto* button : footer.Object().GetComponentsInChildren<engine::Button>()) {
    if (auto* size = button->gameObject.GetComponent<engine::LayoutElement>()) {
      size->flexibleWidth = 1;
    }
  }
  return view;
}

}  // namespace Kit
